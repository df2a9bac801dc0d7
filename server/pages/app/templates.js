// Every template that a document can name. An entry has the `icon` of a link that stores none, says what
// `kind` of screen it makes for a link without a label, `build`s the body of its screen, and, where rows or
// pictures lead further, finds the `nested` link at a position.
import {entry} from './document.js';
import {dial, email, payment, sms} from './screens/actions.js';
import {contentBlock} from './screens/blocks.js';
import {emptyScreen} from './screens/card.js';
import {barCode, qrCode} from './screens/codes.js';
import {contactDetails, projectDetails} from './screens/details.js';
import {feed, feedServices} from './screens/feeds.js';
import {gallery, singlePicture, slideShow, zoomablePicture} from './screens/images.js';
import {listOf} from './screens/lists.js';
import {placesMap, routeMap} from './screens/maps.js';
import {
  checkRow, contactRow, descriptionRow, eventRow, productRow, questionRow, titleRow,
} from './screens/rows.js';
import {video, vimeo, youTube} from './screens/video.js';
import {embeddedPage, outsidePage} from './screens/web.js';
import {word} from './words.js';

/** A list, and its three variants with an icon, a round picture and a square picture. */
function listVariants(id, options) {
  return {
    [id]: listOf(options),
    [`${id}_Icon`]: listOf({...options, leading: 'icon'}),
    [`${id}_Round`]: listOf({...options, leading: 'round'}),
    [`${id}_Square`]: listOf({...options, leading: 'square'}),
  };
}

const templates = {
  Action_Dial: dial,
  Action_SMS: sms,
  Action_Email: email,
  Action_Payment: payment({icon: 'credit-card', command: '_xclick', verb: 'pay', kind: 'payment'}),
  Action_Donation: payment({icon: 'heart', command: '_donations', verb: 'donate', kind: 'donation'}),

  Action_Website: embeddedPage('web'),
  Action_Survey: embeddedPage('poll'),
  Action_Typeform: embeddedPage('clipboard-text'),
  Action_Issuu: embeddedPage('book-open-page-variant'),
  Action_Setmore: embeddedPage('calendar-check'),
  Action_Slido: embeddedPage('forum'),
  Action_Calendly: embeddedPage('calendar-check'),
  Action_Calendarwiz: embeddedPage('calendar'),
  Action_WebsiteExternal: outsidePage('web'),
  // A sandboxed frame can't show a PDF, and people should see the real address of a page where they pay.
  Action_PDF: outsidePage('file-pdf'),
  Action_Event: outsidePage('ticket'),
  Action_Shopify: outsidePage('shopping'),

  Action_MapLocation: placesMap,
  Map_Location: placesMap,
  Map_MultiLocation: placesMap,
  Action_Route: routeMap,
  Map_Route: routeMap,

  Media_YouTube: video(youTube),
  Media_Vimeo: video(vimeo),

  Image_Gallery: gallery,
  Image_Slideshow: slideShow,
  Image_Zoomable: zoomablePicture,
  Image_Single: singlePicture,

  ...listVariants('List_Simple', {row: titleRow}),
  ...listVariants('List_Sorted', {row: titleRow, groups: 'index'}),
  ...listVariants('List_Contact', {row: contactRow, groups: 'index'}),
  ...listVariants('List_Grouped', {row: titleRow, groups: 'accordion'}),
  ...listVariants('List_Segment', {row: titleRow, groups: 'segments'}),
  ...listVariants('List_Section', {row: titleRow, groups: 'sections'}),
  List_Simple_Checkbox: listOf({row: checkRow}),
  List_Events: listOf({row: eventRow, groups: 'days'}),
  List_Product_Round: listOf({row: productRow, groups: 'index', leading: 'round'}),
  List_Product_Square: listOf({row: productRow, groups: 'index', leading: 'square'}),
  List_Description: listOf({row: descriptionRow}),
  List_FAQ: listOf({row: questionRow}),
  Smart_Contact_List: listOf({row: contactRow, groups: 'index', leading: 'round', details: contactDetails}),
  Smart_Project_List: listOf({row: descriptionRow, leading: 'square', details: projectDetails}),

  ...Object.fromEntries(Object.entries(feedServices).map(([id, service]) => [id, feed(service)])),

  Other_ContentBlock1: contentBlock({}),
  Other_ContentBlock1_Button1: contentBlock({buttons: 1}),
  Other_ContentBlock1_Button2: contentBlock({buttons: 2}),
  Other_ContentBlock2: contentBlock({isRounded: true}),
  Other_ContentBlock3: contentBlock({hasHeader: true}),
  Other_ContentBlock3_Button1: contentBlock({hasHeader: true, buttons: 1}),
  Other_ContentBlock3_Button2: contentBlock({hasHeader: true, buttons: 2}),
  Other_ContentBlock4: contentBlock({hasHeader: true, isRounded: true}),
  Other_QRCode: qrCode,
  Other_BarCode: barCode,
};

const unknown = {icon: 'star', kind: () => word('page'), build: emptyScreen};

/** A screen that no document stores, such as one picture of a gallery, brings its own `build`. */
export function templateOf(link) {
  return link.build ? link : entry(templates, link.template) ?? unknown;
}

/** The link's label, or else what its screen is. */
export function titleOf(link) {
  return link.label || templateOf(link).kind();
}
