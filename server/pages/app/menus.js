// The four menu styles. A menu tells the screen stack which slots it offers (`items`) and gives either a
// `home` screen under them or the `leading` corner of their bars. Its `fixtures` stay while screens change.
import {entry} from './document.js';
import {caption, clamped, element} from './dom.js';
import {icon, iconButton, storedIcon} from './icons.js';
import {image, removePicture} from './pictures.js';
import {addressOf, screenBody} from './screen_stack.js';
import {emptyScreen} from './screens/card.js';
import {templateOf, titleOf} from './templates.js';
import {word} from './words.js';

// How wide the background is drawn: a picture that covers a tall screen is as wide as the screen is
// high, unless it is taller than that; the drawer's is as wide as the drawer is at most.
const fullHeight = '(min-width: 640px) and (min-height: 520px) 840px, 100vh';
const panelWidth = '320px';

function appIcon(app) {
  return element('span.app-icon', {'aria-hidden': 'true', 'data-initial': app.initial},
      app.iconUrl && image(app.iconUrl, {}, {whenMissing: removePicture}));
}

function masthead(app) {
  return element('header.masthead', {},
      element('div.identity', {}, appIcon(app),
          element('div', {}, clamped('h1', app.name), app.author && clamped('p.author', word('by', app.author)))),
      clamped('p.about', app.description));
}

/**
 * The background picture, drawn `across` so wide. Without it, the screen falls back to the layout that has
 * none.
 */
function backdrop(app, across) {
  if (!app.background) return null;
  const holder = element('div.backdrop');
  holder.append(image(app.background.source, {}, {whenMissing: () => holder.remove(), across}));
  return holder;
}

function navigation(style, items, ...trailing) {
  return element(`nav.menu.${style}`, {'aria-label': word('menu')}, items.map(({slot, link}) =>
    element('a', {href: addressOf([slot])},
        element('span.badge', {}, storedIcon(link.icon, templateOf(link).icon)),
        caption('span.label', titleOf(link)),
        trailing.map(icon))));
}

function markCurrent(menu, slot) {
  for (const item of menu.children) item.ariaCurrent = item.hash === addressOf([slot]) ? 'page' : null;
}

function homeMenu(app, body) {
  return {
    fixtures: [],
    home: () => element('section.screen.home', {tabindex: '-1'},
        backdrop(app, fullHeight), screenBody(masthead(app), body)),
  };
}

function gridMenu(app, items) {
  // A few tiles fill the screen better in two columns than in three.
  return homeMenu(app, navigation(items.length <= 2 || items.length === 4 ? 'grid.roomy' : 'grid', items));
}

function listMenu(app, items) {
  return homeMenu(app, navigation('rows', items, 'chevron-right'));
}

/** The app's icon, which opens a sheet that introduces the app, as the masthead does in other styles. */
function aboutButton(app, sheet) {
  return element('button.about-button', {type: 'button', 'aria-label': app.name, onclick: () => sheet.showModal()},
      appIcon(app));
}

function aboutSheet(app) {
  const sheet = element('dialog.about-sheet', {'aria-label': app.name},
      masthead(app), iconButton('close', word('close'), () => sheet.close()));
  // A tap beside the sheet lands on the dialog itself.
  sheet.onclick = (event) => event.target === sheet && sheet.close();
  return sheet;
}

function tabsMenu(app, items) {
  const tabs = navigation('tabs', items);
  const sheet = aboutSheet(app);
  return {
    fixtures: [tabs, sheet],
    leading: () => aboutButton(app, sheet),
    onShown: (slot) => markCurrent(tabs, slot),
  };
}

function panelMenu(app, items) {
  const rows = navigation('panel-rows', items);
  const drawer = element('div.drawer', {onclick: () => setOpen(false)},
      element('aside.panel', {}, element('div.panel-top', {}, backdrop(app, panelWidth), masthead(app)), rows));
  const setOpen = (isOpen) => {
    drawer.classList.toggle('open', isOpen);
    document.querySelector('.stack').inert = isOpen;
  };
  addEventListener('keydown', (event) => event.key === 'Escape' && setOpen(false));
  addEventListener('hashchange', () => setOpen(false));
  return {
    fixtures: [drawer],
    leading: () => iconButton('menu', word('menu'), () => setOpen(true)),
    onShown: (slot) => markCurrent(rows, slot),
  };
}

// Each style shows as many slots as it does in the builder. Links in later slots stay out of reach.
const styles = {
  grid: {slots: 12, make: gridMenu},
  list: {slots: 7, make: listMenu},
  tabs: {slots: 5, make: tabsMenu},
  left_panel: {slots: 9, make: panelMenu},
};

export function menuOf(app) {
  const style = entry(styles, app.menuType) ?? styles.grid;
  const items = app.slots.slice(0, style.slots)
      .map((link, index) => ({slot: index + 1, link}))
      .filter((item) => item.link);
  return {items, ...(items.length ? style.make(app, items) : homeMenu(app, emptyScreen()))};
}
