import { Result } from './host.js';
import { pause } from './pause.js';

const PollInterval = 300;
const RequestTimeout = 5000;
const Patience = 20000;

export class ServiceLost extends Error {}

// One player's line to the game service. Each answer is the whole state of the room.
export class Service {
    #address;
    #seat;

    constructor(address, room, player) {
        this.#address = address;
        this.#seat = { room, player };
    }

    // Keeps trying for a while, unless the service says that it has no such room.
    async ask(action, values) {
        const url = `${this.#address}/${action}?${new URLSearchParams({ ...this.#seat, ...values })}`;
        const method = action === 'room' ? 'GET' : 'POST';
        for (const limit = Date.now() + Patience; Date.now() < limit; await pause(PollInterval)) {
            const abort = new AbortController();
            setTimeout(() => abort.abort(), RequestTimeout);
            const reply = await fetch(url, { method, cache: 'no-store', signal: abort.signal }).catch(() => null);
            if (reply?.status === 404)
                break;
            const room = await reply?.json().catch(() => null);
            if (room)
                return room;
        }
        throw new ServiceLost();
    }
}

// A rival on another device. Both pages take the result from the service, so they cannot disagree.
export class RemoteRival {
    drawnRoundsAllowed = Infinity;
    #service;
    #room;
    #ownMove = null;

    constructor(service, room, playerId) {
        this.#service = service;
        this.#room = room;
        this.seat = room.Players.findIndex(player => player.ID !== playerId);
    }

    // Keeps the room up to date, and gives the result when the service has one.
    async watch() {
        while (!this.#room.IsOver) {
            await pause(PollInterval);
            await this.#exchange();
        }
        return this.#resultIn(this.#room);
    }

    async nextMove(board, number) {
        while (this.#room.Moves.length <= number)
            await pause(PollInterval / 3);
        return this.#room.Moves[number];
    }

    hear(number, cell) {
        this.#ownMove = { number, cell };
    }

    async settle(result) {
        // The rival is to see the last move before the result.
        if (result === Result.Win)
            await this.#exchange();
        const winner = this.#room.Players[result === Result.Win ? 1 - this.seat : this.seat].ID;
        return this.#resultIn(await this.#service.ask('end', { winner }));
    }

    async #exchange() {
        const isUnheard = this.#ownMove?.number >= this.#room.Moves.length;
        const room = await (isUnheard ? this.#service.ask('move', this.#ownMove) : this.#service.ask('room'));
        if (room.Moves.length >= this.#room.Moves.length)
            this.#room = room;
    }

    #resultIn(room) {
        return room.Winners.includes(room.Players[1 - this.seat].ID) ? Result.Win : Result.Lose;
    }
}
