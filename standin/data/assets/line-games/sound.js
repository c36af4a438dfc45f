const Tunes = {
    own: [660],
    rival: [440],
    won: [523, 659, 784, 1047],
    lost: [392, 330, 262],
    drawn: [440, 440],
};
const NoteLength = 0.13;

let speaker = null;
let isOn = false;

export function switchSound(on) {
    isOn = on;
}

export function playSound(name) {
    if (!isOn)
        return;
    speaker ??= new AudioContext();
    speaker.resume();
    for (const [index, frequency] of Tunes[name].entries()) {
        const start = speaker.currentTime + index * NoteLength;
        const note = new OscillatorNode(speaker, { type: 'triangle', frequency });
        const volume = new GainNode(speaker);
        volume.gain.setValueAtTime(0.2, start).exponentialRampToValueAtTime(0.001, start + 2 * NoteLength);
        note.connect(volume).connect(speaker.destination);
        note.start(start);
        note.stop(start + 2 * NoteLength);
    }
}
