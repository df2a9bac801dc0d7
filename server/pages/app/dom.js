// Makes elements. Texts become text nodes, so nothing in a document is ever read as markup.
import {icon} from './icons.js';

/**
 * An element such as element('a.button.wide', {href}, 'Open'). Attributes and children that are false,
 * missing or empty are left out, so optional parts can be written as `condition && part`.
 */
export function element(selector, attributes = {}, ...children) {
  const [tag, ...classes] = selector.split('.');
  const node = document.createElement(tag);
  if (classes.length) node.classList.add(...classes);
  for (const [name, value] of Object.entries(attributes)) {
    if (typeof value === 'function') node[name] = value;
    else if (value) node.setAttribute(name, value === true ? '' : value);
  }
  for (const child of children.flat()) {
    if (child) node.append(child);
  }
  return node;
}

/** An element that holds a text of the document, or nothing when the text is empty. */
export function caption(selector, words) {
  return words && element(selector, {dir: 'auto'}, words);
}

/** The quiet mark that takes the place of a picture that can't be loaded. */
export function markMissing(picture) {
  const mark = element('span.missing', {role: picture.alt ? 'img' : 'presentation', 'aria-label': picture.alt},
      icon('image-broken-variant'));
  picture.replaceWith(mark);
}

/**
 * A picture. If it can't be loaded a quiet mark takes its place, unless `whenMissing` does something better,
 * such as stepping aside for an initial that lies behind it.
 */
export function image(address, attributes = {}, whenMissing = markMissing) {
  const node = element('img', {loading: 'lazy', ...attributes, src: address});
  node.alt = attributes.alt ?? '';
  node.onerror = () => whenMissing(node);
  return node;
}

/** For `whenMissing`: the picture goes, and lets what lies behind it show. */
export function removePicture(picture) {
  picture.remove();
}

/** An e-mail address or a site's name, which breaks after its "@" and before its dots where it must break. */
export function addressWords(address) {
  const parts = address.split(/(?<=@)|(?=\.)/).flatMap((part, index) => (index ? [element('wbr'), part] : part));
  return address && element('span.address', {dir: 'ltr'}, parts);
}

/** A link that leaves the app. Web pages open beside it, so that the app keeps its place. */
export function outsideLink(selector, href, ...children) {
  return element(selector, {href, target: href.startsWith('http') && '_blank', rel: 'noopener'}, ...children);
}
