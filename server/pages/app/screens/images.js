// Picture screens: a gallery, a slide show, a picture to zoom into and a single picture.
import {pictures} from '../document.js';
import {element} from '../dom.js';
import {iconButton} from '../icons.js';
import {acrossScreen, image} from '../pictures.js';
import {word} from '../words.js';
import {emptyScreen} from './card.js';
import {zoomable} from './zoom.js';

// With more pictures than this, a count stands in for the dots.
const mostDots = 10;

function pictureScreen(iconName, kind, build) {
  return {
    icon: iconName,
    kind: () => word(kind),
    build: (link, place) => {
      const all = pictures(link.content);
      return all.length ? build(all, place) : emptyScreen();
    },
  };
}

/** A picture as wide as the screen. One that is zoomed into comes whole, so that it stays sharp. */
function fullPicture(picture, index = 0, across = acrossScreen()) {
  return image(picture.source, {alt: word('picture', index + 1), draggable: 'false'}, {across});
}

/** The pictures side by side. `onTurn(index)` learns of each picture that a turn brings into view. */
function slides(all, {firstIndex = 0, onTurn} = {}) {
  const track = element('div.track', {tabindex: '0'},
      all.map((picture, index) => element('div.slide', {}, fullPicture(picture, index))));
  const turn = (step) => track.scrollBy({left: step * track.clientWidth, behavior: 'smooth'});
  const previous = iconButton('chevron-left', word('previous'), () => turn(-1));
  const next = iconButton('chevron-right', word('next'), () => turn(1));
  const progress = element('div.progress');

  const mark = (current) => {
    previous.disabled = current === 0;
    next.disabled = current === all.length - 1;
    if (all.length > mostDots) progress.replaceChildren(`${current + 1} / ${all.length}`);
    else progress.replaceChildren(...all.map((_, index) => element(index === current ? 'i.current' : 'i')));
  };
  let shown = firstIndex;
  track.onscroll = () => {
    const current = Math.round(track.scrollLeft / track.clientWidth);
    if (current === shown) return;
    shown = current;
    mark(current);
    onTurn?.(current);
  };
  mark(firstIndex);
  // The track has no width until it is on the page.
  requestAnimationFrame(() => track.scrollTo(firstIndex * track.clientWidth, 0));

  return element('div.stage', {}, track, all.length > 1 && element('div.controls', {}, previous, progress, next));
}

export const gallery = {
  // The stored thumbnails are too coarse for a phone's screen. Pictures load as they scroll into view.
  ...pictureScreen('image-multiple', 'pictures', (all, place) => element('div.gallery', {}, all.map((picture, index) =>
    element('a', {'href': place.nestedAddress(index + 1), 'aria-label': word('picture', index + 1)},
        image(picture.source, {}, {across: acrossScreen(1 / 3)}))))),

  // One picture's screen is titled after the picture on show, and its address names that picture.
  nested: ({content}, position) => {
    const all = pictures(content);
    const build = (link, place) => slides(all, {
      firstIndex: position - 1,
      onTurn: (index) => place.turnTo(index + 1, word('picture', index + 1)),
    });
    return all[position - 1] && {label: word('picture', position), build};
  },
};

export const slideShow = pictureScreen('image-multiple', 'pictures', (all) => slides(all));

export const zoomablePicture = pictureScreen('image', 'onePicture', ([picture]) => zoomable(fullPicture(picture, 0, '')));

export const singlePicture = pictureScreen('image', 'onePicture', ([picture]) =>
  element('div.stage', {}, element('div.slide', {}, fullPicture(picture))));
