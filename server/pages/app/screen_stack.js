// Shows the screen that the address names. "#/3/2" is what row 2 of the screen in slot 3 opens, so every
// screen can be shared and reloaded, and the browser's Back is the app's own. The screens under the top
// one stay as they were left, with their scroll position and their search.
import {caption, element} from './dom.js';
import {iconButton} from './icons.js';
import {templateOf} from './templates.js';
import {word} from './words.js';

export function addressOf(path) {
  return `#/${path.join('/')}`;
}

function screen(leading, title, body) {
  return element('section.screen', {tabindex: '-1'},
      element('header.bar', {role: 'banner'}, leading, caption('h1', title)),
      element('main.body', {}, body));
}

export class ScreenStack {
  element = element('div.stack');
  #menu;
  /** The open screens, lowest first: {address, node}. A node is made when its screen is first on top. */
  #open = [];

  constructor(menu) {
    this.#menu = menu;
    addEventListener('hashchange', () => this.#show());
    this.#show();
  }

  /** The screens on the way to the address, as far as they exist: {path, link}, with no link for home. */
  #trail() {
    const [slot, ...positions] = location.hash.split('/').slice(1).map(Number);
    const {items, home} = this.#menu;
    const trail = home ? [{path: []}] : [];
    const item = items.find((candidate) => candidate.slot === slot);
    if (!item) return home ? trail : [{path: [items[0].slot], link: items[0].link}];

    trail.push({path: [slot], link: item.link});
    for (const position of positions) {
      const parent = trail.at(-1);
      const link = templateOf(parent.link).nested?.(parent.link, position);
      if (!link) break;
      trail.push({path: [...parent.path, position], link});
    }
    return trail;
  }

  #show() {
    const trail = this.#trail();
    const before = this.#open;
    this.#open = trail.map(({path}, depth) =>
      (before[depth]?.address === addressOf(path) ? before[depth] : {address: addressOf(path)}));
    const top = this.#open.at(-1);
    const parent = this.#open.at(-2);

    const wentDeeper = parent !== undefined && parent === before.at(-1);
    const cameBack = top === before.at(-2);
    if (!history.state) history.replaceState({followsParent: wentDeeper}, '');
    this.element.dataset.move = wentDeeper ? 'deeper' : cameBack ? 'back' : 'none';

    before.filter((old) => !this.#open.includes(old)).forEach((old) => old.node?.remove());
    top.node ??= this.element.appendChild(this.#build(trail.at(-1), parent));
    for (const open of this.#open) open.node?.classList.toggle('covered', open !== top);
    this.#menu.onShown?.(trail.at(-1).path[0]);
    if (before.length) top.node.focus({preventScroll: true});
  }

  #build({path, link}, parent) {
    if (!link) return this.#menu.home();
    // Someone who came by a shared address has no parent in their history to return to.
    const goBack = () => (history.state?.followsParent ? history.back() : location.replace(parent.address));
    const leading = parent ? iconButton('arrow-left', word('back'), goBack) : this.#menu.leading();
    const place = {address: addressOf(path), nestedAddress: (position) => addressOf([...path, position])};
    return screen(leading, link.label, templateOf(link).build(link, place));
  }
}
