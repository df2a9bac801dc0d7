// Draws an app's views of the last days as bars. Tapping one tells its day and number.
import {element} from '../app/dom.js';

const gridLines = 4;

const {total, online, days} = JSON.parse(document.getElementById('data').textContent);
const words = JSON.parse(document.getElementById('words').textContent);
const language = document.documentElement.lang;
const plural = new Intl.PluralRules(language);
const show = (id, ...parts) => document.getElementById(id).replaceChildren(...parts);
const number = (value) => value.toLocaleString(language);
const date = ({day}) => new Date(day).toLocaleDateString(language, {day: 'numeric', month: 'short', timeZone: 'UTC'});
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
  const form = words[`bar_${plural.select(entry.views)}`] ?? words.bar_other;
  const text = form.replace('{date}', date(entry)).replace('{count}', number(entry.views));
  const filling = element('span');
  filling.style.height = `${100 * entry.views / (step * gridLines)}%`;
  return element('button.bar', {'aria-label': text, 'onclick': () => show('note', text)}, filling);
}

function openingNote() {
  if (total) return words.note_views;
  return online ? words.note_none : words.note_draft;
}

show('today', number(sumOfLast(1)));
show('week', number(sumOfLast(7)));
show('total', number(total));
show('scale', ...Array.from({length: gridLines + 1}, (_, line) => element('span', {}, number(step * (gridLines - line)))));
show('bars', ...days.map(bar));
show('dates', ...[days[0], days[days.length >> 1], days.at(-1)].map((entry) => element('span', {}, date(entry))));
show('note', openingNote());
