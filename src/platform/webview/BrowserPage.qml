import QtQuick
import QtWebEngine

// One page, with none of a desktop browser's menus and dialogs. It reports to a LocalWebPage.
WebEngineView {
    id: view

    required property url address
    // Sets the relay's lines apart from whatever the page and its frames write to the console.
    required property string messageMark
    property QtObject listener

    // Qt's own navigation signals lower-case a message's name, and of two messages in a row they lose the first.
    readonly property string relay: `
        navigation.addEventListener("navigate", event => {
            const address = event.destination.url;
            if (/^(https?|file|about|blob|data):/.test(address))
                return;
            event.preventDefault();
            console.info("${messageMark}" + address);
        });`

    // A hidden page gets no animation frames, and a game that loads in its frame loop would never be ready.
    readonly property string spareFrames: `{
        const request = requestAnimationFrame, cancel = cancelAnimationFrame, timers = new Map;
        window.cancelAnimationFrame = id => {
            cancel(id);
            clearTimeout(timers.get(id));
            timers.delete(id);
        };
        window.requestAnimationFrame = callback => {
            const run = time => { cancelAnimationFrame(id); callback(time); };
            const id = request(run);
            timers.set(id, setTimeout(() => run(performance.now()), 100));
            return id;
        };
    }`

    function evaluate(script: string, call: int) {
        runJavaScript(script, result => view?.listener?.Evaluated(call, result))
    }

    function dismiss(request) {
        request.accepted = true
        request.dialogReject()
    }

    // A phone's screen, until there is a frame to fill.
    width: 360
    height: 640
    transformOrigin: Item.TopLeft
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    settings.errorPageEnabled: false
    settings.playbackRequiresUserGesture: false
    settings.showScrollBars: false
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

    Component.onCompleted: {
        const injectionPoint = WebEngineScript.DocumentCreation
        userScripts.collection = [
            { name: "relay", sourceCode: relay, injectionPoint, worldId: WebEngineScript.ApplicationWorld },
            { name: "spareFrames", sourceCode: spareFrames, injectionPoint, worldId: WebEngineScript.MainWorld }
        ]
        url = address
    }

    onJavaScriptConsoleMessage: (level, message) => {
        if (message.startsWith(messageMark))
            listener?.WentTo(message.slice(messageMark.length))
    }
    onLoadProgressChanged: listener?.Progressed(loadProgress / 100)
    onLoadingChanged: load => {
        if (load.status === WebEngineView.LoadStartedStatus)
            listener?.Started(load.url)
        else if (load.status === WebEngineView.LoadSucceededStatus)
            listener?.Finished(load.errorCode || 200, load.url)
        else if (load.status === WebEngineView.LoadStoppedStatus)
            listener?.Stopped()
        else if (load.errorCode > 0) // an HTTP status
            listener?.Finished(load.errorCode, load.url)
        else
            listener?.Failed(load.errorCode, load.errorString)
    }
    onRenderProcessTerminated: listener?.Crashed()
    onWindowCloseRequested: listener?.CloseRequested()
    onFeaturePermissionRequested: (origin, feature) => {
        grantFeaturePermission(origin, feature, listener?.Trusts(origin) ?? false)
    }

    onContextMenuRequested: request => request.accepted = true
    onTooltipRequested: request => request.accepted = true
    onTouchSelectionMenuRequested: request => request.accepted = true
    onAuthenticationDialogRequested: request => dismiss(request)
    onColorDialogRequested: request => dismiss(request)
    onFileDialogRequested: request => dismiss(request)
    onJavaScriptDialogRequested: request => dismiss(request)
}
