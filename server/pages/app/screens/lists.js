// List screens: rows of one kind, gathered into groups of one kind, under an optional search box.
import {firstCluster, pictures, readLink, rows, text} from '../document.js';
import {caption, element} from '../dom.js';
import {icon, storedIcon} from '../icons.js';
import {image, removePicture} from '../pictures.js';
import {formatDay, word} from '../words.js';
import {emptyScreen, notice} from './card.js';
import {titleOf} from './rows.js';

// As wide as `.avatar`.
const avatarWidth = '56px';

function initials(row) {
  return [row.title, row.name, row.lastname].map((part) => firstCluster(text(part))).join('').toUpperCase();
}

function rowPicture(shape, row) {
  const [picture] = pictures(row.image);
  return element(`span.avatar.${shape}`, {'data-initials': initials(row)},
      picture && image(picture.thumbnail, {}, {whenMissing: removePicture, across: avatarWidth}));
}

const leadingParts = {
  icon: (row) => element('span.badge', {}, storedIcon(row.icon, row.lastname ? 'account' : 'star')),
  round: (row) => rowPicture('round', row),
  square: (row) => rowPicture('square', row),
};

function headedGroup(heading, members) {
  return element('section.group', {}, caption('h2.heading', heading), element('div.members', {}, members));
}

function foldingGroup(heading, members, index) {
  return element('details.group', {open: index === 0},
      element('summary', {}, element('h2.heading', {dir: 'auto'}, heading),
          element('span.count', {}, String(members.length)), icon('chevron-down')),
      element('div.members', {}, members));
}

const category = (row) => text(row.category);

const groupings = {
  none: {heading: () => '', group: headedGroup},
  index: {heading: category, group: headedGroup},
  segments: {heading: category, group: headedGroup},
  sections: {heading: category, group: headedGroup},
  accordion: {heading: category, group: foldingGroup},
  days: {heading: (row) => formatDay(row.date), group: headedGroup},
};

/** Without case and accents, so that "creme" finds "Crème". */
function folded(words) {
  return words.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase();
}

function searchBox(groups, noMatches) {
  const filter = ({target}) => {
    const terms = folded(target.value).split(/\s+/).filter(Boolean);
    for (const group of groups) {
      const heading = group.querySelector('.heading')?.textContent ?? '';
      const members = [...group.querySelector('.members').children];
      for (const member of members) {
        const words = folded(`${heading} ${member.textContent}`);
        member.hidden = !terms.every((term) => words.includes(term));
      }
      const shown = members.filter((member) => !member.hidden).length;
      group.hidden = shown === 0;
      group.querySelector('.count')?.replaceChildren(String(shown));
      if (terms.length && group.matches('details')) group.open = true;
    }
    noMatches.hidden = groups.some((group) => !group.hidden);
  };
  return element('div.search', {}, element('label', {}, icon('magnify'),
      element('input', {'type': 'search', 'placeholder': word('search'), 'aria-label': word('search'),
        'oninput': filter})));
}

/**
 * `row` is one of rows.js, `groups` a key of `groupings` and `leading` one of `leadingParts`. With
 * `details`, a row opens a screen made of its own fields instead of a stored link.
 */
export function listOf({row: makeRow, groups: grouping = 'none', leading, details}) {
  // The screen that a row opens is titled as the row is.
  const linkOf = (row) => {
    const link = details ? {build: () => details(row), kind: () => word('page')} : readLink(row.link);
    return link && {...link, label: titleOf(row) || link.label};
  };

  const build = ({content}, place) => {
    const {heading, group} = groupings[grouping];
    const membersByHeading = new Map();
    rows(content).forEach((row, index) => {
      const key = heading(row);
      if (!membersByHeading.has(key)) membersByHeading.set(key, []);
      membersByHeading.get(key).push(makeRow(row, {
        leading: leadingParts[leading]?.(row),
        href: linkOf(row) && place.nestedAddress(index + 1),
        listAddress: place.address,
        heading: key ? 'h3' : 'h2',
      }));
    });
    if (!membersByHeading.size) return emptyScreen();

    const groups = [...membersByHeading].map(([key, members], index) => group(key, members, index));
    const noMatches = Object.assign(notice('magnify', word('noMatches')), {hidden: true});
    return element(`div.list.${grouping}`, {},
        content.search === true && searchBox(groups, noMatches), groups, noMatches);
  };

  const nested = ({content}, position) => {
    const row = rows(content)[position - 1];
    return row && linkOf(row);
  };

  return {icon: 'format-list-bulleted', kind: () => word('list'), build, nested};
}
