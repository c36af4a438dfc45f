import { report } from './host.js';
import { pause } from './pause.js';

const ThinkingTime = 650;
const Foresight = 4; // moves
// How far the seed sways the bot's ratings. Worth goes up in whole steps, so at level 1 the seed chooses only between
// cells a step apart, as the middle and a corner are after the player's first corner; from level 2 on it reaches further.
const Sway = { easy: 1.5, other: 3 };
// How often the bot at level 1 answers the player's last piece by putting its own on top of it, so that on four in a
// row too a line of moves meets another board in some rooms.
const Answering = 0.1;

// How much a cell adds to the lines that either player can still make.
function worth(board, cell) {
    let sum = 0;
    for (const line of board.linesThrough[cell]) {
        const counts = [0, 1].map(seat => line.filter(other => board.cells[other] === seat).length);
        if (counts.includes(0))
            sum += 3 ** Math.max(...counts);
    }
    return sum;
}

// 1 when taking the cell wins by force within so many moves, -1 when it loses so, and otherwise 0.
function outlook(board, seat, cell, moves) {
    if (board.lineMadeBy(seat, cell))
        return 1;
    if (moves === 1)
        return 0;
    board.cells[cell] = seat;
    const replies = board.choices.map(reply => outlook(board, 1 - seat, reply, moves - 1));
    board.cells[cell] = null;
    return replies.length > 0 ? -Math.max(...replies) : 0;
}

// Numbers from 0 to 1 that follow from the seed alone, so that a match plays again as it did.
function drawsOf(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let mixed = Math.imul(state ^ (state >>> 15), state | 1);
        mixed ^= mixed + Math.imul(mixed ^ (mixed >>> 7), mixed | 61);
        return ((mixed ^ (mixed >>> 14)) >>> 0) / 4294967296;
    };
}

// The rival that the page plays itself. At level 1 it blocks only once in a round and now and then answers the
// player's last piece, at level 2 it always blocks, and from level 3 on it looks ahead on most of its turns. Its
// ratings, its answers and the choice between moves that it rates alike follow the seed of the match, so that no line
// of moves wins every game.
export class Bot {
    seat = 1;
    drawnRoundsAllowed = 3;
    #level;
    #blockedOn = null;
    #draw;
    #heard = null;

    constructor(level, seed = 0) {
        this.#level = level;
        this.#draw = drawsOf(seed);
    }

    async nextMove(board) {
        await pause(ThinkingTime);
        return this.choose(board);
    }

    choose(board) {
        const choices = board.choices;
        const completing = seat => choices.find(cell => board.lineMadeBy(seat, cell));
        const win = completing(this.seat);
        if (win !== undefined)
            return win;

        const threat = completing(1 - this.seat);
        if (threat !== undefined && (this.#level > 1 || this.#blockedOn !== board)) {
            this.#blockedOn = board;
            return threat;
        }

        const above = board.cells[this.#heard] === 1 - this.seat ? board.landingOf(this.#heard) : undefined;
        if (this.#level === 1 && above !== undefined && above !== threat && this.#draw() < Answering)
            return above;

        const looksAhead = this.#level > 2 && this.#draw() < 0.7;
        const rated = choices.filter(cell => cell !== threat || choices.length === 1).map(cell => ({
            cell,
            rating: worth(board, cell) + (this.#level > 1 ? Sway.other : Sway.easy) * this.#draw()
                + (looksAhead ? 1000 * outlook(board, this.seat, cell, Foresight) : 0),
        }));
        const best = Math.max(...rated.map(each => each.rating));
        const alike = rated.filter(each => each.rating === best);
        return alike[Math.floor(this.#draw() * alike.length)].cell;
    }

    hear(_, cell) {
        this.#heard = cell;
    }

    async settle(result) {
        report('EndGameWithBot', { Result: result });
        return result;
    }
}
