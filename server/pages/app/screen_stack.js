// Shows the screen that the address names. "#/3/2" is what row 2 of the screen in slot 3 opens, so every
// screen can be shared and reloaded, and the browser's Back is the app's own. The screens under the top
// one stay as they were left, with their scroll position and their search.
import {element} from './dom.js';
import {iconButton} from './icons.js';
import {templateOf, titleOf} from './templates.js';
import {word} from './words.js';

export function addressOf(path) {
  return `#/${path.join('/')}`;
}

/** The part of a screen that scrolls. A keyboard reaches it even where nothing in it can take focus. */
export function screenBody(...children) {
  return element('main.body', {tabindex: '0'}, ...children);
}

export class ScreenStack {
  element = element('div.stack');
  #menu;
  #appName;
  /**
   * The open screens, lowest first: {address, node, title}. A node is made when its screen is first on top,
   * and the home screen has no title of its own.
   */
  #open = [];

  /** The page is titled after the screen on show and the app, so that history, tabs and readers name both. */
  constructor(menu, appName) {
    this.#menu = menu;
    this.#appName = appName;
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
    top.node ??= this.element.appendChild(this.#build(trail.at(-1), top, parent));
    for (const open of this.#open) open.node?.classList.toggle('covered', open !== top);
    this.#nameThePage(top);
    this.#menu.onShown?.(trail.at(-1).path[0]);
    if (before.length) top.node.focus({preventScroll: true});
  }

  #nameThePage({title}) {
    document.title = [title, this.#appName].filter(Boolean).join(' – ');
  }

  /**
   * The screen of the `open` one at the end of the trail. Its `place` tells the body its address, the address
   * of what its rows open, and lets it `turnTo` the neighbour that its parent opens at another position, as
   * a picture does when it is swiped aside: the title and the address follow, but no step is added to
   * the history.
   */
  #build({path, link}, open, parent) {
    if (!link) return this.#menu.home();
    // Someone who came by a shared address has no parent in their history to return to.
    const goBack = () => (history.state?.followsParent ? history.back() : location.replace(parent.address));
    const leading = parent ? iconButton('arrow-left', word('back'), goBack) : this.#menu.leading();
    open.title = titleOf(link);
    const title = element('h1', {dir: 'auto'}, open.title);
    const place = {
      address: addressOf(path),
      nestedAddress: (position) => addressOf([...path, position]),
      turnTo: (position, words) => {
        if (this.#open.at(-1) !== open) return;
        open.address = addressOf([...path.slice(0, -1), position]);
        history.replaceState(history.state, '', open.address);
        title.replaceChildren(words);
        open.title = words;
        this.#nameThePage(open);
      },
    };
    return element('section.screen', {tabindex: '-1'},
        element('header.bar', {role: 'banner'}, leading, title),
        screenBody(templateOf(link).build(link, place)));
  }
}
