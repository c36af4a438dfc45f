import { Board } from './board.js';
import { report, Result, sampleFps } from './host.js';
import { pause } from './pause.js';
import { playSound } from './sound.js';
import * as view from './view.js';

const PauseBetweenRounds = 1400;
const RivalsGraceSeconds = 10; // the rival's own page gives up first, unless it has gone

// Rounds are played until one is won. The turns alternate straight through them.
export class Match {
    moveCount = 0;
    isStopped = false;
    #shape;
    #rival;
    #turnSeconds;

    // With no turn time, a player may think for ever.
    constructor(shape, rival, turnSeconds) {
        this.#shape = shape;
        this.#rival = rival;
        this.#turnSeconds = turnSeconds;
    }

    async play() {
        for (let round = 1; ; ++round) {
            view.showRound(round, this.#shape);
            const result = await this.#playRound(new Board(this.#shape));
            if (result !== Result.Draw || round === this.#rival.drawnRoundsAllowed)
                return result;
            report('SendDesignEvent', { Event: 'LineGame:RoundDrawn' });
            view.showState('next-round');
            await this.#unlessStopped(pause(PauseBetweenRounds));
        }
    }

    async #playRound(board) {
        while (board.choices.length > 0) {
            const seat = this.moveCount % 2;
            const isMine = seat !== this.#rival.seat;
            const cell = await this.#unlessStopped(this.#nextMove(board, isMine));
            if (!board.choices.includes(cell))
                return isMine ? Result.Lose : Result.Win;
            if (isMine)
                this.#rival.hear(this.moveCount, cell);

            ++this.moveCount;
            board.cells[cell] = seat;
            view.showPiece(cell, seat);
            playSound(isMine ? 'own' : 'rival');
            sampleFps();

            const line = board.lineMadeBy(seat, cell);
            if (line) {
                view.showLine(line);
                return isMine ? Result.Win : Result.Lose;
            }
        }
        return Result.Draw;
    }

    // Gives no cell when the time is up.
    #nextMove(board, isMine) {
        view.showState(isMine ? 'my-turn' : 'their-turn');
        const move = isMine ? view.pickCell(board) : this.#rival.nextMove(board, this.moveCount);
        const seconds = this.#turnSeconds + (isMine ? 0 : RivalsGraceSeconds);
        return this.#turnSeconds > 0 ? Promise.race([move, pause(seconds * 1000)]) : move;
    }

    async #unlessStopped(wait) {
        const value = await wait;
        return this.isStopped ? new Promise(() => {}) : value;
    }
}
