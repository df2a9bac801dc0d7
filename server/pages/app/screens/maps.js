// Map screens: the places or the route that the builder's map pages stored, with a way to get there.
import {list, text} from '../document.js';
import {caption, element, outsideLink} from '../dom.js';
import {icon} from '../icons.js';
import {word} from '../words.js';
import {emptyScreen} from './card.js';

const pinSize = 34;
const mapPadding = 56;
const streetZoom = 15;
const deepestZoom = 19;
const tileCredit = '© OpenStreetMap';

let leaflet;

/** Leaflet and the server's settings, fetched when the first map shows. Null if they can't be had. */
function loadLeaflet() {
  const load = (tag, attributes) => new Promise((onload, onerror) =>
    document.head.append(element(tag, {...attributes, onload, onerror})));
  leaflet ??= Promise.all([
    fetch('/static/config.json').then((reply) => reply.json()),
    load('script', {src: '/static/leaflet/leaflet.js'}),
    load('link', {rel: 'stylesheet', href: '/static/leaflet/leaflet.css'}),
  ]).then(([config]) => ({L: window.L, config}), () => null);
  return leaflet;
}

/** The state is {places: [{lat, lng, name}]}. A route runs from its first place to its last. */
export function placesOf(state) {
  const within = (degrees, limit) => typeof degrees === 'number' && Math.abs(degrees) <= limit;
  return list(state?.places)
      .filter((place) => within(place?.lat, 90) && within(place?.lng, 180))
      .map(({lat, lng, name}) => ({lat, lng, name: text(name)}));
}

function directionsAddress(from, to) {
  const point = (place) => (place ? `${place.lat},${place.lng}` : '');
  return `https://www.openstreetmap.org/directions?from=${point(from)}&to=${point(to)}`;
}

async function drawMap(container, places, {pin, isRoute}) {
  const loaded = await loadLeaflet();
  if (!loaded || !container.isConnected) return null;
  const {L, config} = loaded;
  const map = L.map(container, {zoomControl: false, maxZoom: deepestZoom, trackResize: false});
  new ResizeObserver(() => map.invalidateSize()).observe(container);
  map.attributionControl.setPrefix(false);
  map.fitBounds(places, {padding: [mapPadding, mapPadding], maxZoom: streetZoom});
  if (config.tileUrl) {
    // The credit is for the tiles, so it waits for one to show.
    const tiles = L.tileLayer(config.tileUrl, {maxZoom: deepestZoom}).addTo(map);
    tiles.once('tileload', () => map.attributionControl.addAttribution(tileCredit));
  }
  if (isRoute) L.polyline(places, {className: 'route-line', weight: 5, dashArray: '1 10'}).addTo(map);
  places.forEach((place, index) => {
    const look = L.divIcon({html: pin(index), className: '', iconSize: [pinSize, pinSize]});
    L.marker(place, {icon: look, title: place.name}).addTo(map);
  });
  return map;
}

function mapScreen({label, content}, isRoute) {
  const places = placesOf(content.parameters);
  if (!places.length) return emptyScreen();

  const mark = (index) => (isRoute ? String.fromCharCode(65 + index % 26) : String(index + 1));
  const pin = (index) => element('span.pin', {}, places.length > 1 ? mark(index) : icon('map-marker'));
  const container = element('div.map');
  const map = drawMap(container, places, {pin, isRoute});

  const hasOneGoal = isRoute || places.length === 1;
  const placeRow = (place, index) => {
    // A place without a name is called after the screen, or after its mark on the map.
    const name = place.name || (places.length === 1 && label) || word('place', mark(index));
    const way = outsideLink('a.icon-button', directionsAddress(null, place), icon('directions'));
    way.ariaLabel = word('directions');
    return element('div.row', {}, pin(index),
        element('button.texts', {type: 'button', onclick: async () => (await map)?.setView(place, streetZoom)},
            caption('span', name)),
        !hasOneGoal && way);
  };

  const start = places.length > 1 ? places[0] : null;
  return element('div.map-screen', {}, container, element('div.places', {},
      element('div.members', {}, places.map(placeRow)),
      hasOneGoal && outsideLink('a.button', directionsAddress(start, places.at(-1)),
          icon('directions'), word('directions'))));
}

export const placesMap = {icon: 'map-marker', kind: () => word('map'), build: (link) => mapScreen(link, false)};
export const routeMap = {icon: 'directions', kind: () => word('route'), build: (link) => mapScreen(link, true)};
