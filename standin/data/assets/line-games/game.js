// One game from the app's start call to its close. The page's body says which board it is played on.

import { Bot } from './bot.js';
import { CloseReason, connect, report, reportFps, Result } from './host.js';
import { Match } from './match.js';
import { pause } from './pause.js';
import { RemoteRival, Service, ServiceLost } from './service.js';
import { playSound, switchSound } from './sound.js';
import * as view from './view.js';

const LastMoveTime = 1000;
const ResignTime = 1500;
const States = { [Result.Win]: 'won', [Result.Lose]: 'lost', [Result.Draw]: 'drawn' };

const { columns, rows, line } = document.body.dataset;
const shape = { columns: +columns, rows: +rows, line: +line, falls: document.body.classList.contains('falling') };

let rival = null;
let match = null;
let prize = 0;
let finishNow = null; // set once the game is decided
let isClosed = false;

function close(reason, values) {
    if (!isClosed)
        report('GameClosed', { Reason: reason, ...values });
    isClosed = true;
}

function showSeats(players, playerId) {
    for (const player of players) {
        const isMe = player.ID === playerId;
        const card = isMe ? 'me' : 'rival';
        view.showPlayer(card, isMe ? 1 - rival.seat : rival.seat, player);
        view.onTap(card, () => player.ID && report('AvatarClickedInGame', { id: player.ID }));
    }
}

function showRoom(room, playerId) {
    prize = room.Prize;
    view.showPrize(prize);
    showSeats(room.Players, playerId);
}

// A game against the bot needs no service, and the first game of all has no room there.
function seatBot(service, assets, roomId, playerId, settings, botData) {
    rival = new Bot(settings.BotLevel ?? 1, roomId);
    showSeats([
        { ID: playerId, Name: botData.PlayerName, Picture: `${assets}/avatars/${botData.PlayerAvatar}` },
        { Name: botData.BotName || 'حریف', Picture: `${assets}/avatars/owl.svg` },
    ], playerId);
    service.ask('room').then(room => showRoom(room, playerId), () => {});
}

async function seatRemoteRival(service, playerId) {
    const room = await service.ask('room');
    rival = new RemoteRival(service, room, playerId);
    showRoom(room, playerId);
}

async function finish(result) {
    const isWon = result === Result.Win;
    report('SendDesignEventWithValue', { Event: 'LineGame:Moves', Value: match.moveCount });
    reportFps();
    view.showState(States[result]);
    playSound(States[result]);

    await new Promise(async done => {
        finishNow = done;
        await pause(LastMoveTime);
        // The card stays until the player has read it and taps on, or leaves.
        view.showResult(States[result], isWon ? prize : 0);
        view.onTap('continue', done);
    });
    // To the app, a prize of 0 is a loss.
    report('GameFinished', { Prize: isWon ? Math.max(prize, 1) : 0 });
    close(CloseReason.Finished, { Score: isWon ? 1 : 0 });
}

async function StartGame(isBotGame, _, serverAddress, assets, roomId, playerId, settingsText, botText) {
    const settings = JSON.parse(settingsText);
    const channels = [settings.BG_R, settings.BG_G, settings.BG_B];
    const background = '#' + channels.map(channel => channel.toString(16).padStart(2, '0')).join('');
    const turnSeconds = isBotGame ? 0 : settings.TurnTime ?? 30;
    view.showTable({ background, boardColor: settings.Assets.BoardColor, turnSeconds });

    try {
        const service = new Service(serverAddress, roomId, playerId);
        if (isBotGame)
            seatBot(service, assets, roomId, playerId, settings, JSON.parse(botText));
        else
            await seatRemoteRival(service, playerId);

        match = new Match(shape, rival, turnSeconds);
        report('GameReallyStarted');
        report('SetBgColor', { color: background });

        const ends = [match.play().then(result => rival.settle(result))];
        // The service's verdict waits for the board to show the move that brought it about.
        if (!isBotGame)
            ends.push(rival.watch().then(result => pause(300).then(() => result)));
        const result = await Promise.race(ends);
        if (match.isStopped)
            return;
        match.isStopped = true;
        await finish(result);
    } catch (failure) {
        if (!(failure instanceof ServiceLost))
            throw failure;
        if (!match)
            report('SendCustomEvent', { Event: 'NativeStartGameTimeout' });
        close(match ? CloseReason.CannotGetBack : CloseReason.NotStarted);
    }
}

async function ResignGame() {
    if (finishNow)
        return finishNow();
    if (!match)
        return close(CloseReason.NotStarted);
    match.isStopped = true;
    await Promise.race([rival.settle(Result.Lose), pause(ResignTime)]);
    close(CloseReason.LeftAfterStart);
}

view.showRound(1, shape);
view.showState('waiting');
view.onTap('options', () => report('OptionsClicked'));

connect({
    StartGame,
    ResignGame,
    SetAudioOptions: (_, state) => switchSound(state === 1),
    NativeDisconnect: () => view.showOffline(true),
    NativeConnect: () => view.showOffline(false),
});
