// A picture that follows a drag and grows under a pinch, the wheel, a double tap or its two buttons.
import {element} from '../dom.js';
import {iconButton} from '../icons.js';
import {word} from '../words.js';

const largestScale = 6;
const buttonStep = 1.6;
const doubleTapScale = 2.5;
const wheelUnitsPerDoubling = 400;

const clamp = (value, least, most) => Math.min(Math.max(value, least), most);

export function zoomable(picture) {
  const view = element('div.slide.zoomable', {}, picture);
  const fingers = new Map();
  // Positions count from the middle of the view.
  const middle = {x: 0, y: 0};
  let shift = middle;
  let scale = 1;

  function positionOf(event) {
    const box = view.getBoundingClientRect();
    return {x: event.clientX - box.x - box.width / 2, y: event.clientY - box.y - box.height / 2};
  }

  /** Scales by `factor` so that the spot which lay at `from` comes to lie at `to`. */
  function zoom(factor, from = middle, to = from) {
    const growth = clamp(scale * factor, 1, largestScale) / scale;
    scale *= growth;
    const fit = Math.min(view.clientWidth / picture.naturalWidth, view.clientHeight / picture.naturalHeight);
    const along = (axis, size, room) => {
      const slack = Math.max((size * fit * scale - room) / 2, 0) || 0;
      return clamp(to[axis] + (shift[axis] - from[axis]) * growth, -slack, slack);
    };
    shift = {
      x: along('x', picture.naturalWidth, view.clientWidth),
      y: along('y', picture.naturalHeight, view.clientHeight),
    };
    picture.style.transform = `translate(${shift.x}px, ${shift.y}px) scale(${scale})`;
  }

  function grip() {
    const [first, second = first] = fingers.values();
    return {
      x: (first.x + second.x) / 2,
      y: (first.y + second.y) / 2,
      span: Math.hypot(first.x - second.x, first.y - second.y) || 1,
    };
  }

  view.onpointerdown = (event) => {
    view.setPointerCapture(event.pointerId);
    fingers.set(event.pointerId, positionOf(event));
  };
  view.onpointermove = (event) => {
    if (!fingers.has(event.pointerId)) return;
    const before = grip();
    fingers.set(event.pointerId, positionOf(event));
    const after = grip();
    zoom(after.span / before.span, before, after);
  };
  view.onpointerup = view.onpointercancel = (event) => fingers.delete(event.pointerId);
  view.ondblclick = (event) => zoom(scale > 1 ? 1 / scale : doubleTapScale, positionOf(event));
  view.onwheel = (event) => {
    event.preventDefault();
    zoom(2 ** (-event.deltaY / wheelUnitsPerDoubling), positionOf(event));
  };

  return element('div.stage', {}, view, element('div.controls', {},
      iconButton('minus', word('zoomOut'), () => zoom(1 / buttonStep)),
      iconButton('plus', word('zoomIn'), () => zoom(buttonStep))));
}
