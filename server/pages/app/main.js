// Starts the built app: reads the document that the server put into the page and shows its menu.
import {readApp} from './document.js';
import {element} from './dom.js';
import {loadGlyphs} from './icons.js';
import {menuOf} from './menus.js';
import {ScreenStack} from './screen_stack.js';
import {applyTheme} from './theme.js';
import {setLanguage} from './words.js';

const app = readApp(JSON.parse(document.getElementById('data').textContent), document.title);
setLanguage(app.languageId);
applyTheme(app);
if (app.iconUrl) {
  document.querySelector('link[rel=icon]').href = app.iconUrl;
  document.head.append(element('link', {rel: 'apple-touch-icon', href: app.iconUrl}));
}
await loadGlyphs();

const menu = menuOf(app);
const stack = new ScreenStack(menu);
document.getElementById('app').append(stack.element, ...menu.fixtures);
