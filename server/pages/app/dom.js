// Makes elements. Texts become text nodes, so nothing in a document is ever read as markup.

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

/** A tap on a text that is cut short shows it whole, and does nothing else: it opens no row it lies in. */
function showWhole(event) {
  const words = event.currentTarget;
  if (words.classList.contains('whole') || words.scrollHeight <= words.clientHeight) return;
  event.preventDefault();
  event.stopPropagation();
  words.classList.add('whole');
}

/**
 * A text of the document that the style sheets cut short to a few lines (`.clamped`). Its whole text is its
 * title, and a tap shows it whole where it stands, for a finger can't reach a title.
 */
export function clamped(selector, words) {
  return words && element(`${selector}.clamped`, {dir: 'auto', title: words, onclick: showWhole}, words);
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
