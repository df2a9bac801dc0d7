// The icon in the browser's tab and on a phone's home screen: the uploaded one, or else the app's initial
// on its colour, as the app's own icon shows it.

const size = 180;
const cornerShare = 0.23;
const letterShare = 0.52;

function drawnIcon(app) {
  const canvas = Object.assign(document.createElement('canvas'), {width: size, height: size});
  const context = canvas.getContext('2d');
  const colors = getComputedStyle(document.documentElement);
  context.fillStyle = colors.getPropertyValue('--brand');
  context.beginPath();
  context.roundRect(0, 0, size, size, size * cornerShare);
  context.fill();
  context.fillStyle = colors.getPropertyValue('--on-brand');
  // In the page's own faces, so that an initial of any script looks as it does on the page.
  context.font = `700 ${size * letterShare}px ${getComputedStyle(document.body).fontFamily}`;
  context.textAlign = 'center';
  context.textBaseline = 'middle';
  context.fillText(app.initial, size / 2, size / 2);
  return canvas.toDataURL();
}

export function setTabIcon(app) {
  const address = app.iconUrl || drawnIcon(app);
  document.querySelector('link[rel=icon]').href = address;
  document.querySelector('link[rel=apple-touch-icon]').href = address;
}
