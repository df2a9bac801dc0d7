// A video screen. The service's player is loaded only when someone asks to play.
import {text} from '../document.js';
import {caption, element, outsideLink} from '../dom.js';
import {icon} from '../icons.js';
import {word} from '../words.js';
import {emptyScreen} from './card.js';
import {frame} from './web.js';

export const youTube = {
  name: 'YouTube',
  icon: 'youtube-play',
  player: (id) => `https://www.youtube-nocookie.com/embed/${id}?autoplay=1`,
  page: (id) => `https://www.youtube.com/watch?v=${id}`,
};

export const vimeo = {
  name: 'Vimeo',
  icon: 'vimeo',
  player: (id) => `https://player.vimeo.com/video/${id}?autoplay=1`,
  page: (id) => `https://vimeo.com/${id}`,
};

/** The builder keeps a short address such as "https://youtu.be/id" whole, so the id is its last step. */
export function videoId(stored) {
  return /(?:^|\/)([\w-]+)(?:[?&#].*)?$/.exec(text(stored))?.[1] ?? '';
}

export function player(service, id) {
  const play = element('button.play', {
    'type': 'button',
    'aria-label': word('play'),
    'onclick': () => play.replaceWith(frame(service.player(id), service.name)),
  }, element('span.emblem', {}, icon('play')));
  return element('div.player', {}, play);
}

export function video(service) {
  const build = ({label, content}) => {
    const id = videoId(content.video_id);
    if (!id) return emptyScreen();
    return element('div.cinema', {}, player(service, id), caption('h2', label),
        outsideLink('a.button.quiet', service.page(id), icon(service.icon), word('openIn', service.name)));
  };
  return {icon: service.icon, build};
}
