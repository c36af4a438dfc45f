// The page's side of its contract with the app: the calls that come in, and the reports that go out.

export const CloseReason = { Finished: 1, LeftAfterStart: 2, CannotGetBack: 3, NotStarted: 4 };
export const Result = { Win: 0, Lose: 1, Draw: 2 };

const LowFps = 20;
const fpsSamples = [];

export function report(name, values = {}) {
    const query = Object.entries(values).map(([key, value]) => `${key}=${encodeURIComponent(value)}`).join('&');
    location.href = `native://${name}${query && '?'}${query}`;
}

// Takes the functions that the app may call, by name, and tells it when the page is ready for them.
export function connect(functions) {
    self.c2_callFunction = (name, values) => {
        // The app's script must not wait for the game, nor for the reports that follow from the call.
        setTimeout(() => functions[name]?.(...values));
    };
    addEventListener('error', event => report('LogMessage', { Message: event.message }));
    addEventListener('unhandledrejection', event => report('LogMessage', { Message: event.reason }));
    // To navigate any sooner would cut the loading short.
    addEventListener('load', () => setTimeout(() => report('GameLoaded')));
}

// Counts frames for a moment while something moves. The page draws nothing in between.
export function sampleFps() {
    const start = performance.now();
    let frames = 0;
    requestAnimationFrame(function count() {
        const elapsed = performance.now() - start;
        ++frames;
        if (elapsed < 400)
            requestAnimationFrame(count);
        else
            fpsSamples.push(Math.round(frames * 1000 / elapsed));
    });
}

export function reportFps() {
    if (fpsSamples.length === 0)
        return;
    const sorted = fpsSamples.sort((a, b) => a - b);
    const average = Math.round(sorted.reduce((sum, fps) => sum + fps) / sorted.length);
    if (sorted[0] < LowFps)
        report('SendFPSDropEven', { fps: sorted[0] });
    report('SendAvgAndMedFPSEvent', { Avg: average, Med: sorted[sorted.length >> 1] });
}
