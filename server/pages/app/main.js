// Starts the built app: reads the document that the server put into the page and shows its menu.
import {readApp} from './document.js';
import {loadFaces} from './faces.js';
import {loadGlyphs} from './icons.js';
import {menuOf} from './menus.js';
import {ScreenStack} from './screen_stack.js';
import {setTabIcon} from './tab_icon.js';
import {applyTheme} from './theme.js';
import {setLanguage} from './words.js';

const app = readApp(JSON.parse(document.getElementById('data').textContent), document.title);
setLanguage(app.languageId);
applyTheme(app);
await Promise.all([loadGlyphs(), loadFaces()]);
setTabIcon(app);

const menu = menuOf(app);
const stack = new ScreenStack(menu, app.name);
document.getElementById('app').append(stack.element, ...menu.fixtures);
