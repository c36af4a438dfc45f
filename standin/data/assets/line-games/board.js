// The rules of every game in which two players race to make a line. Cells are counted row by row from the top left,
// and each holds the seat, 0 or 1, that has taken it.
export class Board {
    constructor({ columns, rows, line, falls }) {
        Object.assign(this, { columns, falls });
        this.cells = Array(columns * rows).fill(null);

        const lines = [];
        for (const cell of this.cells.keys()) {
            for (const [right, down] of [[1, 0], [0, 1], [1, 1], [-1, 1]]) {
                const lastColumn = cell % columns + right * (line - 1);
                const lastRow = Math.floor(cell / columns) + down * (line - 1);
                if (lastColumn >= 0 && lastColumn < columns && lastRow < rows)
                    lines.push(Array.from({ length: line }, (_, step) => cell + step * (down * columns + right)));
            }
        }
        this.linesThrough = this.cells.map((_, cell) => lines.filter(cells => cells.includes(cell)));
    }

    // The cells that can be taken now. A piece that falls needs the floor or another piece under it.
    get choices() {
        const found = [];
        for (let cell = 0; cell < this.cells.length; ++cell) {
            if (this.cells[cell] === null && !(this.falls && this.cells[cell + this.columns] === null))
                found.push(cell);
        }
        return found;
    }

    // Where a tap on the cell puts a piece, if anywhere.
    landingOf(cell) {
        return this.choices.find(choice => this.falls ? (choice - cell) % this.columns === 0 : choice === cell);
    }

    // The line that the seat completes by taking the cell, if any.
    lineMadeBy(seat, cell) {
        return this.linesThrough[cell].find(line => line.every(other => other === cell || this.cells[other] === seat));
    }
}
