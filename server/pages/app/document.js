// Reads an app document, which may come from anywhere. Each reader takes any value at all and answers
// with the type that it promises, so the screens need no checks of their own.

// The wizard stores these in place of an author and a description that were left empty.
const hintKeys = ['enter_your_full_name', 'select_a_language', 'write_a_brief_description_of_your_app'];

// The icon font of a link that names none.
const linkIconFont = 'vokarel';

export function text(value) {
  return typeof value === 'string' || typeof value === 'number' ? String(value).trim() : '';
}

/** What a reader takes for the first letter: a syllable with its marks, or a whole emoji sequence. */
export function firstCluster(words) {
  return new Intl.Segmenter().segment(words)[Symbol.iterator]().next().value?.segment ?? '';
}

export function list(value) {
  return Array.isArray(value) ? value : [];
}

export function record(value) {
  return typeof value === 'object' && value !== null ? value : {};
}

/** The table's own entry: a key such as "constructor" finds nothing. */
export function entry(table, key) {
  return Object.hasOwn(table, text(key)) ? table[text(key)] : undefined;
}

/** The value if it is an http or https address, else the empty text. */
export function webAddress(value) {
  try {
    const url = new URL(text(value));
    return url.protocol === 'http:' || url.protocol === 'https:' ? url.href : '';
  } catch {
    return '';
  }
}

/** The addresses of a stored picture, or null if it was never uploaded. */
export function picture(value) {
  const source = webAddress(value?.source?.url);
  const thumbnail = webAddress(Object.values(record(value?.thumbnails))[0]?.url);
  return source || thumbnail ? {source: source || thumbnail, thumbnail: thumbnail || source} : null;
}

export function pictures(holder) {
  return list(holder?.images).map(picture).filter(Boolean);
}

/**
 * The data rows of a list or a content block. Header rows are left out: a document may keep them among
 * the rows or aside, and either way they follow from the data.
 */
export function rows(content) {
  return list(content.rows).filter((row) => row === record(row) && row.is_category !== true);
}

/** A link to a screen, or null for a vacant slot or a row that leads nowhere. */
export function readLink(value) {
  const template = text(value?.template);
  if (!template) return null;
  return {
    template,
    label: text(value.label),
    icon: {value: value.icon, iconFont: value.iconFont ?? linkIconFont},
    content: record(value.value),
  };
}

export function readApp(data, title) {
  const manifest = record(data?.document);
  const entered = (value) => (hintKeys.includes(value) ? '' : text(value));
  const name = text(title) || text(manifest.icon_name);
  return {
    name,
    initial: firstCluster(name).toUpperCase(),
    author: entered(manifest.created_by),
    description: entered(manifest.description),
    languageId: text(manifest.language_id),
    color: text(manifest.hex_color_schema),
    hasLightBars: manifest.color_schema_option === 'icons',
    iconUrl: webAddress(data?.iconUrl),
    background: picture(manifest.background_image),
    menuType: text(manifest.menu_type),
    slots: list(manifest.links).map(readLink),
  };
}
