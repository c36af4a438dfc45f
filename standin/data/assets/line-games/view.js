// All that is drawn. Names and other outside texts only ever go into textContent.

const Headlines = {
    'waiting': 'یه لحظه صبر کن…',
    'my-turn': 'نوبت توئه!',
    'their-turn': 'حریف داره فکر می‌کنه…',
    'next-round': 'مساوی شد! یه دست دیگه',
    'won': 'آفرین، بردی!',
    'lost': 'این دفعه نشد',
    'drawn': 'مساوی شدید',
};
const Emblems = { won: '🏆', lost: '🍀', drawn: '🤝' };

const playerCard = id => `
    <button id="${id}" class="player"><img alt=""><bdi></bdi><span class="piece"></span><i class="clock"></i></button>`;

document.body.innerHTML = `
    <header>
        <span id="prize" hidden></span>
        <button id="options" aria-label="تنظیمات">⋯</button>
    </header>
    <section id="players">${playerCard('me')}<span id="round"></span>${playerCard('rival')}</section>
    <main><div id="board" dir="ltr"></div></main>
    <footer>
        <p id="status" role="status"></p>
        <p id="offline" hidden>ارتباط قطع شده، داریم دوباره وصل می‌شیم…</p>
    </footer>
    <div id="result" hidden>
        <div><span id="emblem"></span><h2 id="headline"></h2><p id="winnings"></p><button id="continue">ادامه</button></div>
    </div>`;

const element = id => document.getElementById(id);
const digits = number => number.toLocaleString('fa');
const setStyle = (name, value) => document.documentElement.style.setProperty(name, value);

export function onTap(id, action) {
    element(id).onclick = action;
}

export function showState(state) {
    document.body.dataset.state = state;
    element('status').textContent = Headlines[state];
}

export function showTable({ background, boardColor, turnSeconds }) {
    setStyle('--background', background);
    setStyle('--turn', `${turnSeconds}s`);
    if (boardColor && CSS.supports('color', boardColor))
        setStyle('--board', boardColor);
    document.body.classList.toggle('timed', turnSeconds > 0);
}

export function showPlayer(id, seat, { Name, Picture }) {
    element(id).querySelector('bdi').textContent = Name;
    element(id).querySelector('img').src = Picture;
    element(id).querySelector('.piece').dataset.seat = seat;
}

export function showPrize(coins) {
    element('prize').textContent = `جایزه: ${digits(coins)} سکه`;
    element('prize').hidden = coins <= 0;
}

export function showOffline(isOffline) {
    element('offline').hidden = !isOffline;
}

export function showRound(round, { columns, rows }) {
    setStyle('--columns', columns);
    setStyle('--rows', rows);
    element('round').textContent = `دست ${digits(round)}`;
    element('board').replaceChildren(...Array.from({ length: columns * rows }, (_, cell) => {
        const button = Object.assign(document.createElement('button'), { id: `cell-${cell}`, value: cell });
        const row = Math.floor(cell / columns) + 1;
        button.ariaLabel = `ردیف ${digits(row)}، ستون ${digits(cell % columns + 1)}`;
        button.style.setProperty('--row', row);
        return button;
    }));
}

export function showPiece(cell, seat) {
    const piece = Object.assign(document.createElement('span'), { className: 'piece' });
    piece.dataset.seat = seat;
    element(`cell-${cell}`).append(piece);
}

export function showLine(cells) {
    for (const cell of cells)
        element(`cell-${cell}`).classList.add('winning');
}

export function pickCell(board) {
    return new Promise(picked => onTap('board', event => {
        const button = event.target.closest('button');
        const cell = button ? board.landingOf(Number(button.value)) : undefined;
        if (cell !== undefined)
            picked(cell);
    }));
}

export function showResult(state, coins) {
    element('emblem').textContent = Emblems[state];
    element('headline').textContent = Headlines[state];
    element('winnings').textContent = coins > 0 ? `${digits(coins)} سکه جایزه گرفتی` : 'بازم بیا بازی کنیم!';
    element('result').hidden = false;
}
