// The parts of the account services page that depend on the state of the app.
import {caption} from '../app/dom.js';

const {address, messages} = JSON.parse(document.getElementById('data').textContent);

document.getElementById(address ? 'online' : 'offline').hidden = false;
if (address) Object.assign(document.getElementById('address'), {href: address, textContent: address});

const messageCard = document.getElementById('messages');
messageCard.hidden = !messages.length;
messageCard.append(...messages.map((message) => caption('p', message)));
