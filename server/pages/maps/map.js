// The editors for a location, a route and several locations. The builder hands over the stored state as
// "params" and reads the new one from the address's fragment: {"places": [{"lat", "lng", "name"}]}.
// An unfinished map reports {}, which the builder takes for incomplete.
import {element} from '../app/dom.js';
import {placesOf} from '../app/screens/maps.js';
import {localeOf} from '../app/words.js';
import {wordsIn} from './words.js';

const pinSize = 30;
const streetZoom = 15;
const deepestZoom = 19;
const nameLength = 60;
// The state comes back in a query string, and the server reads at most 8192 bytes of an address.
const longestState = 7800;

const kinds = {
  'maplocation.html': {least: 1, most: 1, mark: () => '●', hints: ['tapPlace', 'drag']},
  'maproute.html': {least: 2, most: 2, mark: (index) => 'AB'[index], hints: ['tapStart', 'tapEnd', 'drag'], joined: true},
  'multilocation.html': {least: 1, most: Infinity, mark: (index) => String(index + 1), hints: ['tapMore']},
};

const kind = kinds[location.pathname.split('/').at(-1)];
const query = new URLSearchParams(location.search);
const words = wordsIn(query.get('lg'));
document.documentElement.lang = localeOf(query.get('lg'));
const hint = document.getElementById('hint');
const rows = document.getElementById('places');
const map = L.map('map', {minZoom: 1, maxZoom: deepestZoom, worldCopyJump: true, doubleClickZoom: false});
const pins = L.layerGroup().addTo(map);
let places = storedPlaces();

function storedPlaces() {
  try {
    return placesOf(JSON.parse(query.get('params'))).slice(0, kind.most);
  } catch {
    return [];
  }
}

/** Measured as the builder escapes it: three characters for each byte but a letter, a digit or "_". */
function fitsInAddress(candidates) {
  const escaped = encodeURIComponent(JSON.stringify({places: candidates}));
  return escaped.replace(/[-.!~*'()]/g, '%00').length <= longestState;
}

function report() {
  const state = places.length >= kind.least ? {places} : {};
  location.replace(`#${encodeURIComponent(JSON.stringify(state))}`);
}

/** Takes the new places if they fit, and answers whether it did. */
function accept(candidates) {
  const fits = fitsInAddress(candidates);
  if (fits) places = candidates;
  hint.textContent = fits ? words[kind.hints[places.length] ?? kind.hints.at(-1)] : words.full;
  report();
  return fits;
}

function amended(index, fields) {
  return places.map((place, at) => (at === index ? {...place, ...fields} : place));
}

function pointAt(position) {
  const {lat, lng} = position.wrap();
  return {lat: Number(lat.toFixed(6)), lng: Number(lng.toFixed(6))};
}

function change(candidates) {
  accept(candidates);
  draw();
}

function pinOf(index) {
  return element('span.pin', {}, kind.mark(index));
}

function rowOf(place, index) {
  const name = element('input', {value: place.name, placeholder: words.name, maxlength: nameLength});
  name.oninput = () => {
    if (!accept(amended(index, {name: name.value}))) name.value = places[index].name;
  };
  const remove = () => change(places.filter((_, at) => at !== index));
  return element('div.place', {}, pinOf(index),
      element('label', {}, name, `${place.lat.toFixed(4)}, ${place.lng.toFixed(4)}`),
      element('button', {'aria-label': words.remove, 'onclick': remove}, '×'));
}

function draw() {
  pins.clearLayers();
  if (kind.joined) L.polyline(places, {className: 'route', weight: 5, dashArray: '1 10', interactive: false}).addTo(pins);
  places.forEach((place, index) => {
    const icon = L.divIcon({html: pinOf(index), className: '', iconSize: [pinSize, pinSize]});
    const marker = L.marker(place, {icon, draggable: true}).addTo(pins);
    // A click follows the drag. The pin must still be there to take it, or the map would count it as a tap.
    marker.on('dragend', () => setTimeout(() => change(amended(index, pointAt(marker.getLatLng())))));
    marker.on('click', () => rows.children[index].scrollIntoView({block: 'nearest'}));
  });
  rows.replaceChildren(...places.map(rowOf));
}

/** Adds a place, or moves the last one when the map has all that it takes. */
function tapped({latlng}) {
  const point = pointAt(latlng);
  change(places.length < kind.most ? [...places, {...point, name: ''}] : amended(places.length - 1, point));
  rows.scrollTop = rows.scrollHeight;
}

/** A labelled grid under the tiles, to find one's way by when they don't load. */
function addGraticule() {
  const grid = L.gridLayer({tileSize: 128, zIndex: 0});
  grid.createTile = (tile) => {
    const {lat, lng} = map.unproject(tile.scaleBy(grid.getTileSize()), tile.z);
    const digits = Math.floor(tile.z / 4);
    return element('div.graticule', {}, `${lat.toFixed(digits)}°, ${lng.toFixed(digits)}°`);
  };
  grid.addTo(map);
}

change(places);
map.invalidateSize();
if (places.length) map.fitBounds(places, {padding: [50, 50], maxZoom: streetZoom});
else map.setView([30, 10], 2);
map.on('click', tapped);
map.attributionControl.setPrefix(false);
// The sheet grows with the places. The map must stay put meanwhile, or a pin would slip from under the finger.
new ResizeObserver(() => map.invalidateSize({pan: false})).observe(map.getContainer());
addGraticule();

const {tileUrl} = await (await fetch('/static/config.json')).json();
if (tileUrl) L.tileLayer(tileUrl, {maxZoom: deepestZoom, attribution: '© OpenStreetMap'}).addTo(map);
