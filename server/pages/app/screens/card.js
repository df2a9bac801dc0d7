// The screens that hold a single card, and the one for content that is missing.
import {caption, element, outsideLink} from '../dom.js';
import {icon} from '../icons.js';
import {word} from '../words.js';

export function notice(iconName, words) {
  return element('div.notice', {}, icon(iconName), element('p', {}, words));
}

export function emptyScreen() {
  return notice('inbox', word('empty'));
}

export function cardScreen(...parts) {
  return element('div.card-screen', {}, element('div.card', {}, ...parts));
}

/** A card that says where its one button leads. Without an `href` there is nothing to show. */
export function actionCard({iconName, color, title, details = [], figure, verb, href}) {
  if (!href) return emptyScreen();
  const emblem = element('span.emblem', {}, icon(iconName));
  if (color) Object.assign(emblem.style, {background: color, color: 'white'});
  return cardScreen(emblem, caption('h2', title), details.map((detail) => caption('p', detail)),
      caption('div.figure', figure), outsideLink('a.button', href, verb));
}
