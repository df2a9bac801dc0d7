// The kinds of list row. Each takes the stored row and what its list made for it: the `leading` icon or
// picture, the `href` of the screen that it opens, the `listAddress`, and the `heading` that a titled row
// takes: one level below its group's heading, or right below the screen's title where groups have none.
import {text} from '../document.js';
import {caption, clamped, element} from '../dom.js';
import {icon} from '../icons.js';
import {formatTime, word} from '../words.js';

export function titleOf(row) {
  return text(row.title) || `${text(row.name)} ${text(row.lastname)}`.trim();
}

function plainRow({leading, href}, texts, trailing) {
  return element(href ? 'a.row' : 'div.row', {href},
      leading, element('div.texts', {}, texts), trailing || (href && icon('chevron-right')));
}

function describedTexts(row, heading) {
  return [caption(heading, text(row.title)), caption('p', text(row.description))];
}

export function titleRow(row, parts) {
  return plainRow(parts, caption('span', text(row.title)));
}

export function contactRow(row, parts) {
  return plainRow(parts, element('span', {dir: 'auto'}, text(row.name), ' ', caption('b', text(row.lastname))));
}

export function descriptionRow(row, parts) {
  return plainRow(parts, describedTexts(row, parts.heading));
}

export function productRow(row, parts) {
  return plainRow(parts, describedTexts(row, parts.heading), clamped('span.price', text(row.price)));
}

export function eventRow(row, parts) {
  const time = row.time_text ?? row.time;
  const leading = element('span.time', {}, typeof time === 'number' ? formatTime(time) : text(time));
  return titleRow(row, {...parts, leading});
}

export function questionRow(row, {href, heading}) {
  return element('details.question', {},
      element('summary.row', {}, element('div.texts', {}, caption(heading, text(row.title))), icon('chevron-down')),
      caption('p', text(row.description)),
      href && element('a.more', {href}, word('more'), icon('chevron-right')));
}

/** Storage may be switched off or full, and a tick then lasts only as long as its screen. */
function withStorage(use) {
  try {
    return use(localStorage);
  } catch {
    return null;
  }
}

export function checkRow(row, {listAddress}) {
  const key = `ticked ${location.pathname}${listAddress} ${text(row.title)}`;
  const box = element('input', {
    type: 'checkbox',
    checked: withStorage((storage) => storage.getItem(key)) !== null,
    onchange: () => withStorage((storage) => (box.checked ? storage.setItem(key, '') : storage.removeItem(key))),
  });
  return element('label.row', {}, box, element('span.tick', {}, icon('check')),
      element('div.texts', {}, caption('span', text(row.title))));
}
