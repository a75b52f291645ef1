// The framed pond: its options from the address's fragment (#rain,
// #rain-seed=N, #zoom=N, #play=..., joined by &), drops and rain asked for by
// the page around it, and each drop told to that page.
import './movra-pond.js';

const pond = document.getElementById('pond');
// The whole frame, the pond centred in it; CSS set here, as the frame's
// policy allows no style in the page.
for (const element of [document.documentElement, document.body, pond])
  Object.assign(element.style, {display: 'block', width: '100%', height: '100%', margin: '0'});

let played = null;  // the recording last asked for
function follow() {
  const options = new URLSearchParams(location.hash.slice(1));
  for (const name of ['rain-seed', 'zoom'])
    if (options.has(name)) pond.setAttribute(name, options.get(name));
    else pond.removeAttribute(name);
  pond.rain = options.has('rain');
  const play = options.get('play');
  if (play && play !== played) pond.setAttribute('play', `#play=${play}`);
  played = play;
}
window.addEventListener('hashchange', follow);
follow();

window.addEventListener('message', ({source, data}) => {
  if (source !== window.parent) return;
  if (data?.type === 'movra-drop') pond.drop(Number(data.column), Number(data.row));
  else if (data?.type === 'movra-rain') pond.rain = data.on === true;
});
pond.addEventListener('movra-drop', ({detail: {column, row, source}}) =>
  window.parent.postMessage({type: 'movra-drop', column, row, source}, '*'));
