// A feed is a card that leads to its account: nothing is fetched from the service.
import {text, webAddress} from '../document.js';
import {addressWords} from '../dom.js';
import {word} from '../words.js';
import {actionCard} from './card.js';
import {siteName} from './web.js';

// "%" stands for the account. A service without a `page` stores a whole address instead.
export const feedServices = {
  Feed_Twitter: {name: 'Twitter', icon: 'twitter', color: '#1d8fd8', page: 'twitter.com/%',
    tagPage: 'twitter.com/hashtag/%'},
  Feed_FacebookPage: {name: 'Facebook', icon: 'facebook', color: '#1769d6', page: 'www.facebook.com/%'},
  Feed_Instagram: {name: 'Instagram', icon: 'instagram', color: '#d62f7d', page: 'www.instagram.com/%',
    tagPage: 'www.instagram.com/explore/tags/%'},
  Feed_Pinterest: {name: 'Pinterest', icon: 'pinterest', color: '#cb1f27', page: 'www.pinterest.com/%'},
  Feed_Tumblr: {name: 'Tumblr', icon: 'tumblr', color: '#35465c', page: 'www.tumblr.com/%'},
  Feed_Twitpic: {name: 'Twitpic', icon: 'camera', color: '#2b8cb3', page: 'twitpic.com/photos/%'},
  Feed_Picasa: {name: 'Picasa', icon: 'image-multiple', color: '#8a5bb0', page: 'picasaweb.google.com/%'},
  Feed_Flickr: {name: 'Flickr', icon: 'image-multiple', color: '#0a63d6', page: 'www.flickr.com/photos/%'},
  Feed_YouTube: {name: 'YouTube', icon: 'youtube-play', color: '#e02020', page: 'www.youtube.com/@%'},
  Feed_Vimeo: {name: 'Vimeo', icon: 'vimeo', color: '#1596c4', page: 'vimeo.com/%'},
  Feed_Soundcloud: {name: 'SoundCloud', icon: 'soundcloud', color: '#f05a10', page: 'soundcloud.com/%'},
  Feed_Mixcloud: {name: 'Mixcloud', icon: 'mixcloud', color: '#4a22d4', page: 'www.mixcloud.com/%'},
  Feed_GooglePlus: {name: 'Google+', icon: 'google-plus', color: '#d8483b', page: 'plus.google.com/%'},
  Feed_Blogger: {name: 'Blogger', icon: 'blogger', color: '#ec7211', page: 'www.blogger.com/profile/%'},
  Feed_WordPress: {name: 'WordPress', icon: 'wordpress', color: '#21759b'},
  Feed_RSS: {name: 'RSS', icon: 'rss', color: '#e8761c'},
};

export function accountAddress(service, account) {
  const page = (account.startsWith('#') && service.tagPage) || service.page;
  const name = encodeURIComponent(account.replace(/^[@#]/, '')).replaceAll('%40', '@');
  return name && `https://${page.replace('%', () => name)}`;
}

export function feed(service) {
  const build = ({content}) => {
    const account = text(content.account) || text(content.user_id);
    const href = service.page ? accountAddress(service, account) : webAddress(content.url);
    return actionCard({
      iconName: service.icon,
      color: service.color,
      title: service.page ? account : addressWords(siteName(href)),
      details: [service.name],
      verb: service.page ? word('openIn', service.name) : word('open'),
      href,
    });
  };
  return {icon: service.icon, kind: () => service.name, build};
}
