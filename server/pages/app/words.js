// The page's own few words, and its dates and prices, in the language of the document.
import {entry} from './document.js';

// The order of the columns below. Any other language of a document gets English words.
const languages = ['en', 'es', 'fr', 'de', 'it', 'pt', 'sv', 'cn', 'ru'];
// A document's language ids are the standard tags, but for two, and they name no country. A browser's `Intl`
// takes a bare "pt" for Brazil's, which counts none in the singular and sets the euro before the amount.
const locales = {
  en: 'en', es: 'es', fr: 'fr', de: 'de', it: 'it', pt: 'pt-PT', sv: 'sv', cn: 'zh-CN', ru: 'ru',
  id: 'id', jp: 'ja', nl: 'nl',
};

const words = {
  back: ['Back', 'Atrás', 'Retour', 'Zurück', 'Indietro', 'Voltar', 'Tillbaka', '返回', 'Назад'],
  menu: ['Menu', 'Menú', 'Menu', 'Menü', 'Menu', 'Menu', 'Meny', '菜单', 'Меню'],
  by: ['By %', 'Por %', 'Par %', 'Von %', 'Di %', 'Por %', 'Av %', '作者：%', 'Автор: %'],
  search: ['Search', 'Buscar', 'Rechercher', 'Suchen', 'Cerca', 'Pesquisar', 'Sök', '搜索', 'Поиск'],
  noMatches: ['Nothing found', 'Sin resultados', 'Aucun résultat', 'Nichts gefunden', 'Nessun risultato',
    'Nenhum resultado', 'Inga träffar', '没有找到结果', 'Ничего не найдено'],
  empty: ['Nothing here yet', 'Aún no hay nada aquí', 'Rien pour le moment', 'Hier ist noch nichts',
    'Qui non c’è ancora nulla', 'Ainda não há nada aqui', 'Här finns inget än', '暂无内容', 'Здесь пока пусто'],
  more: ['More', 'Ver más', 'En savoir plus', 'Mehr', 'Altro', 'Ver mais', 'Mer', '更多', 'Подробнее'],
  call: ['Call', 'Llamar', 'Appeler', 'Anrufen', 'Chiama', 'Ligar', 'Ring', '拨打电话', 'Позвонить'],
  sendMessage: ['Send a message', 'Enviar un mensaje', 'Envoyer un message', 'SMS senden',
    'Invia un messaggio', 'Enviar mensagem', 'Skicka sms', '发送短信', 'Отправить SMS'],
  sendEmail: ['Write an email', 'Escribir un correo', 'Écrire un e-mail', 'E-Mail schreiben',
    'Scrivi un’e-mail', 'Escrever e-mail', 'Skicka e-post', '写邮件', 'Написать письмо'],
  close: ['Close', 'Cerrar', 'Fermer', 'Schließen', 'Chiudi', 'Fechar', 'Stäng', '关闭', 'Закрыть'],
  open: ['Open', 'Abrir', 'Ouvrir', 'Öffnen', 'Apri', 'Abrir', 'Öppna', '打开', 'Открыть'],
  openIn: ['Open in %', 'Abrir en %', 'Ouvrir dans %', 'In % öffnen', 'Apri in %', 'Abrir no %', 'Öppna i %',
    '在 % 中打开', 'Открыть в %'],
  pay: ['Pay with PayPal', 'Pagar con PayPal', 'Payer avec PayPal', 'Mit PayPal bezahlen', 'Paga con PayPal',
    'Pagar com PayPal', 'Betala med PayPal', '使用 PayPal 付款', 'Оплатить через PayPal'],
  donate: ['Donate with PayPal', 'Donar con PayPal', 'Faire un don avec PayPal', 'Mit PayPal spenden',
    'Dona con PayPal', 'Doar com PayPal', 'Donera med PayPal', '使用 PayPal 捐款', 'Пожертвовать через PayPal'],
  directions: ['Directions', 'Cómo llegar', 'Itinéraire', 'Anfahrt', 'Indicazioni', 'Como chegar',
    'Vägbeskrivning', '路线', 'Маршрут'],
  unavailable: ['Can’t be shown here', 'No se puede mostrar aquí', 'Impossible à afficher ici',
    'Kann hier nicht gezeigt werden', 'Non può essere mostrato qui', 'Não é possível mostrar aqui',
    'Kan inte visas här', '无法在此显示', 'Не удаётся показать здесь'],
  play: ['Play', 'Reproducir', 'Lire', 'Abspielen', 'Riproduci', 'Reproduzir', 'Spela upp', '播放', 'Смотреть'],
  picture: ['Picture %', 'Imagen %', 'Image %', 'Bild %', 'Immagine %', 'Imagem %', 'Bild %', '图片 %',
    'Изображение %'],
  place: ['Place %', 'Lugar %', 'Lieu %', 'Ort %', 'Luogo %', 'Local %', 'Plats %', '地点 %', 'Место %'],
  previous: ['Previous', 'Anterior', 'Précédent', 'Vorheriges Bild', 'Precedente', 'Anterior', 'Föregående',
    '上一张', 'Предыдущее'],
  next: ['Next', 'Siguiente', 'Suivant', 'Weiter', 'Successivo', 'Seguinte', 'Nästa', '下一张', 'Следующее'],
  zoomIn: ['Zoom in', 'Acercar', 'Agrandir', 'Vergrößern', 'Ingrandisci', 'Ampliar', 'Zooma in', '放大',
    'Увеличить'],
  zoomOut: ['Zoom out', 'Alejar', 'Réduire', 'Verkleinern', 'Riduci', 'Reduzir', 'Zooma ut', '缩小',
    'Уменьшить'],
  // What a screen is, for the title of one that has no label of its own.
  phoneCall: ['Phone call', 'Llamada', 'Appel', 'Anruf', 'Chiamata', 'Chamada', 'Samtal', '电话', 'Звонок'],
  textMessage: ['Text message', 'Mensaje de texto', 'SMS', 'SMS', 'SMS', 'Mensagem de texto', 'Sms', '短信',
    'SMS'],
  email: ['Email', 'Correo electrónico', 'E-mail', 'E-Mail', 'E-mail', 'E-mail', 'E-post', '电子邮件',
    'Электронная почта'],
  payment: ['Payment', 'Pago', 'Paiement', 'Zahlung', 'Pagamento', 'Pagamento', 'Betalning', '付款', 'Оплата'],
  donation: ['Donation', 'Donativo', 'Don', 'Spende', 'Donazione', 'Donativo', 'Donation', '捐款', 'Пожертвование'],
  webPage: ['Web page', 'Página web', 'Page web', 'Webseite', 'Pagina web', 'Página web', 'Webbsida', '网页',
    'Веб-страница'],
  map: ['Map', 'Mapa', 'Carte', 'Karte', 'Mappa', 'Mapa', 'Karta', '地图', 'Карта'],
  route: ['Route', 'Ruta', 'Itinéraire', 'Route', 'Percorso', 'Percurso', 'Rutt', '路线', 'Маршрут'],
  video: ['Video', 'Vídeo', 'Vidéo', 'Video', 'Video', 'Vídeo', 'Video', '视频', 'Видео'],
  pictures: ['Pictures', 'Imágenes', 'Images', 'Bilder', 'Immagini', 'Imagens', 'Bilder', '图片', 'Изображения'],
  onePicture: ['Picture', 'Imagen', 'Image', 'Bild', 'Immagine', 'Imagem', 'Bild', '图片', 'Изображение'],
  list: ['List', 'Lista', 'Liste', 'Liste', 'Elenco', 'Lista', 'Lista', '列表', 'Список'],
  page: ['Page', 'Página', 'Page', 'Seite', 'Pagina', 'Página', 'Sida', '页面', 'Страница'],
  qrCode: ['QR code', 'Código QR', 'Code QR', 'QR-Code', 'Codice QR', 'Código QR', 'QR-kod', '二维码', 'QR-код'],
  barCode: ['Barcode', 'Código de barras', 'Code-barres', 'Strichcode', 'Codice a barre', 'Código de barras',
    'Streckkod', '条码', 'Штрихкод'],
};

let column = 0;

/** The tag by which the browser knows the language of that id. */
export function localeOf(id) {
  return entry(locales, id) ?? 'en';
}

export function setLanguage(id) {
  column = Math.max(languages.indexOf(id), 0);
  document.documentElement.lang = localeOf(id);
}

/** The word of that key, with `detail` in place of its "%". */
export function word(key, detail = '') {
  return words[key][column].replace('%', () => detail);
}

/** A date that is stored as the seconds of noon on that day, in a time zone that we aren't told. */
export function formatDay(seconds) {
  if (typeof seconds !== 'number') return '';
  // Noon from Hawaii to New Zealand's summer lies between 23:00 of the day before and 22:00 in UTC.
  const date = new Date((seconds + 90 * 60) * 1000);
  if (Number.isNaN(date.getTime())) return '';
  return date.toLocaleDateString(document.documentElement.lang, {dateStyle: 'full', timeZone: 'UTC'});
}

export function formatTime(seconds) {
  const date = new Date(seconds * 1000);
  if (Number.isNaN(date.getTime())) return '';
  return date.toLocaleTimeString(document.documentElement.lang, {timeStyle: 'short'});
}

export function formatMoney(amount, currency) {
  return amount.toLocaleString(document.documentElement.lang, {style: 'currency', currency});
}
