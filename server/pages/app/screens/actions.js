// Screens that reach somebody: a call, a text message, an e-mail or a payment.
import {text} from '../document.js';
import {addressWords} from '../dom.js';
import {formatMoney, word} from '../words.js';
import {actionCard} from './card.js';

const defaultCurrency = 'USD';

function query(pairs) {
  // URLSearchParams would write a blank as "+", which mail programs show as it stands.
  const filled = Object.entries(pairs).filter(([, value]) => value);
  const joined = filled.map(([key, value]) => `${key}=${encodeURIComponent(value)}`).join('&');
  return joined && `?${joined}`;
}

export function phoneAddress(scheme, number) {
  // The builder's keypad types a pause as ";".
  const keys = text(number).replace(/[^\d+*#;,]/g, '').replaceAll('#', '%23');
  return /\d/.test(keys) ? `${scheme}:${keys}` : '';
}

export function mailAddress(to, headers = {}) {
  return text(to) && `mailto:${encodeURIComponent(text(to)).replace('%40', '@')}${query(headers)}`;
}

/** A price as it was typed: its last comma or point is the decimal one, unless it sets off thousands. */
function amountOf(price) {
  const [, whole, fraction = '0'] = /^([\d.,]*?)(?:[.,](\d{0,2}))?$/.exec(price) ?? [];
  return Number(`${whole?.replace(/\D/g, '')}.${fraction}`) || 0;
}

function phone(iconName, scheme, verb, kind) {
  return {
    icon: iconName,
    kind: () => word(kind),
    build: ({content}) => actionCard({
      iconName,
      title: text(content.number),
      verb: word(verb),
      href: phoneAddress(scheme, content.number),
    }),
  };
}

export const dial = phone('phone', 'tel', 'call', 'phoneCall');
export const sms = phone('message-text', 'sms', 'sendMessage', 'textMessage');

export const email = {
  icon: 'email',
  kind: () => word('email'),
  build: ({content}) => actionCard({
    iconName: 'email',
    title: addressWords(text(content.to)),
    details: [text(content.subject)],
    verb: word('sendEmail'),
    href: mailAddress(content.to,
        {cc: text(content.cc), subject: text(content.subject), body: text(content.body)}),
  }),
};

export function payment({icon, command, verb, kind}) {
  const build = ({content}) => {
    const amount = amountOf(text(content.price));
    const currency = /^[A-Z]{3}$/.exec(text(content.currency))?.[0] ?? defaultCurrency;
    const order = {
      cmd: command,
      business: text(content.to),
      item_name: text(content.title),
      amount,
      currency_code: currency,
      charset: 'utf-8',
    };
    return actionCard({
      iconName: icon,
      title: order.item_name,
      details: [text(content.description)],
      figure: amount && formatMoney(amount, currency),
      verb: word(verb),
      href: order.business && `https://www.paypal.com/cgi-bin/webscr${query(order)}`,
    });
  };
  return {icon, kind: () => word(kind), build};
}
