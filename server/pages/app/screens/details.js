// The screens behind the rows of the two smart lists, which keep everything in the row itself.
import {pictures, text, webAddress} from '../document.js';
import {addressWords, element, outsideLink} from '../dom.js';
import {icon} from '../icons.js';
import {mailAddress, phoneAddress} from './actions.js';
import {headerPicture, prose} from './blocks.js';
import {accountAddress, feedServices} from './feeds.js';
import {titleOf} from './rows.js';
import {player, videoId, youTube} from './video.js';
import {siteName} from './web.js';

function linkRow(iconName, words, href) {
  return href && outsideLink('a.row', href,
      element('span.badge', {}, icon(iconName)), element('div.texts', {}, words), icon('chevron-right'));
}

function siteRow(row) {
  const address = webAddress(row.url);
  return linkRow('web', addressWords(siteName(address)), address);
}

function accountRow(service, account) {
  return linkRow(service.icon, text(account), accountAddress(service, text(account)));
}

function details(row, ...parts) {
  return element('article.block', {},
      headerPicture(pictures(row.image)[0]), prose(titleOf(row), row.description), ...parts);
}

export function contactDetails(row) {
  return details(row,
      linkRow('phone', text(row.number), phoneAddress('tel', row.number)),
      linkRow('email', addressWords(text(row.email)), mailAddress(row.email)),
      siteRow(row));
}

export function projectDetails(row) {
  const id = videoId(row.video);
  return details(row,
      id && player(youTube, id),
      siteRow(row),
      accountRow(feedServices.Feed_FacebookPage, row.facebook),
      accountRow(feedServices.Feed_Twitter, row.twitter));
}
