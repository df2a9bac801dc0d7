// Draws an app's views of the last days as bars. Tapping one tells its day and number.
import {element} from '../app/dom.js';

const gridLines = 4;

const {total, online, days} = JSON.parse(document.getElementById('data').textContent);
const show = (id, ...parts) => document.getElementById(id).replaceChildren(...parts);
const number = (value) => value.toLocaleString('en');
const date = ({day}) => new Date(day).toLocaleDateString('en-GB', {day: 'numeric', month: 'short', timeZone: 'UTC'});
const sumOfLast = (count) => days.slice(-count).reduce((sum, {views}) => sum + views, 0);

/** The smallest of 1, 2, 5, 10, 20, ... with which the grid reaches `highest`. */
function gridStep(highest) {
  for (let power = 1; ; power *= 10) {
    const factor = [1, 2, 5].find((candidate) => candidate * power * gridLines >= highest);
    if (factor) return factor * power;
  }
}

const step = gridStep(Math.max(...days.map(({views}) => views)));

function bar(entry) {
  const words = `${date(entry)}: ${number(entry.views)} ${entry.views === 1 ? 'view' : 'views'}`;
  const filling = element('span');
  filling.style.height = `${100 * entry.views / (step * gridLines)}%`;
  return element('button.bar', {'aria-label': words, 'onclick': () => show('note', words)}, filling);
}

function openingNote() {
  if (total) return 'Each opening of your published app is a view. Tap a bar to see its day.';
  return online ? 'No views yet. Share your app’s address!' : 'Views are counted once your app is published.';
}

show('today', number(sumOfLast(1)));
show('week', number(sumOfLast(7)));
show('total', number(total));
show('scale', ...Array.from({length: gridLines + 1}, (_, line) => element('span', {}, number(step * (gridLines - line)))));
show('bars', ...days.map(bar));
show('dates', ...[days[0], days[days.length >> 1], days.at(-1)].map((entry) => element('span', {}, date(entry))));
show('note', openingNote());
