// The feed editor's preview: the very card that the built app will show for the account in the address.
import {entry, readApp} from '../app/document.js';
import {emptyScreen} from '../app/screens/card.js';
import {feed, feedServices} from '../app/screens/feeds.js';
import {applyTheme} from '../app/theme.js';

const service = entry(feedServices, location.pathname.split('/').at(-1));
const content = Object.fromEntries(new URLSearchParams(location.search));

applyTheme(readApp({}, document.title));
document.getElementById('feed').append(service ? feed(service).build({content}) : emptyScreen());
