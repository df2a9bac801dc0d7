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

/** A picture that steps aside for whatever lies behind it if it can't be loaded. */
export function image(address, attributes = {}) {
  const node = element('img', {loading: 'lazy', ...attributes, src: address});
  node.alt = attributes.alt ?? '';
  node.onerror = () => node.remove();
  return node;
}

/** A link that leaves the app. Web pages open beside it, so that the app keeps its place. */
export function outsideLink(selector, href, ...children) {
  return element(selector, {href, target: href.startsWith('http') && '_blank', rel: 'noopener'}, ...children);
}
