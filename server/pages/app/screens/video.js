// A video screen. The service's player is loaded only when someone asks to play.
import {text} from '../document.js';
import {element, outsideLink} from '../dom.js';
import {icon} from '../icons.js';
import {word} from '../words.js';
import {emptyScreen} from './card.js';
import {answers, frame} from './web.js';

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

/** A poster with the service's mark, which turns into the service's player if that can be reached. */
export function player(service, id) {
  const address = service.player(id);
  const poster = () => element('div.poster', {}, icon(service.icon));
  const holder = element('div.player');
  const play = element('button.play', {
    'type': 'button',
    'aria-label': word('play'),
    'onclick': async () => {
      play.disabled = true;
      holder.ariaBusy = 'true';
      play.replaceWith(await answers(address) ? frame(address, service.name) :
          element('div.play', {role: 'status'}, poster(), element('p', {}, word('unavailable'))));
      holder.ariaBusy = 'false';
    },
  }, poster(), element('span.emblem', {}, icon('play')));
  holder.append(play);
  return holder;
}

export function video(service) {
  // The bar above already bears the video's label.
  const build = ({content}) => {
    const id = videoId(content.video_id);
    if (!id) return emptyScreen();
    return element('div.cinema', {}, player(service, id),
        outsideLink('a.button.quiet', service.page(id), icon(service.icon), word('openIn', service.name)));
  };
  return {icon: service.icon, kind: () => word('video'), build};
}
