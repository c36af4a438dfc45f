export const pause = milliseconds => new Promise(resume => setTimeout(resume, milliseconds));
