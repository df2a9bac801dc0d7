// The map pages' words, in the builder's language.
const languages = ['en', 'es', 'fr', 'de', 'it', 'pt', 'sv', 'cn', 'ru'];

const table = {
  tapPlace: ['Tap the map to set the place', 'Toca el mapa para marcar el lugar', 'Touchez la carte pour placer le lieu',
    'Tippe auf die Karte, um den Ort zu setzen', 'Tocca la mappa per indicare il luogo',
    'Toque no mapa para marcar o local', 'Tryck på kartan för att välja plats', '点按地图以设置地点',
    'Нажмите на карту, чтобы указать место'],
  tapStart: ['Tap where the route starts', 'Toca donde empieza la ruta', 'Touchez le point de départ',
    'Tippe auf den Start der Route', 'Tocca il punto di partenza', 'Toque no ponto de partida',
    'Tryck där rutten börjar', '点按路线的起点', 'Нажмите на начало маршрута'],
  tapEnd: ['Now tap where it ends', 'Ahora toca el destino', 'Touchez maintenant l’arrivée', 'Tippe jetzt auf das Ziel',
    'Ora tocca la destinazione', 'Agora toque no destino', 'Tryck nu på målet', '再点按终点',
    'Теперь нажмите на конец маршрута'],
  tapMore: ['Tap the map to add a place', 'Toca el mapa para añadir un lugar', 'Touchez la carte pour ajouter un lieu',
    'Tippe auf die Karte, um einen Ort hinzuzufügen', 'Tocca la mappa per aggiungere un luogo',
    'Toque no mapa para adicionar um local', 'Tryck på kartan för att lägga till en plats', '点按地图以添加地点',
    'Нажмите на карту, чтобы добавить место'],
  drag: ['Drag a pin to move it', 'Arrastra un marcador para moverlo', 'Faites glisser un repère pour le déplacer',
    'Ziehe eine Markierung, um sie zu verschieben', 'Trascina un segnaposto per spostarlo',
    'Arraste um marcador para o mover', 'Dra en markör för att flytta den', '拖动标记即可移动',
    'Перетащите метку, чтобы сдвинуть её'],
  full: ['This map is full', 'Este mapa está lleno', 'Cette carte est pleine', 'Diese Karte ist voll',
    'Questa mappa è piena', 'Este mapa está cheio', 'Kartan är full', '此地图已满', 'На этой карте больше нет места'],
  name: ['Name of the place', 'Nombre del lugar', 'Nom du lieu', 'Name des Orts', 'Nome del luogo', 'Nome do local',
    'Platsens namn', '地点名称', 'Название места'],
  remove: ['Remove', 'Quitar', 'Retirer', 'Entfernen', 'Rimuovi', 'Remover', 'Ta bort', '移除', 'Убрать'],
};

export function wordsIn(language) {
  const column = Math.max(0, languages.indexOf(language));
  return Object.fromEntries(Object.entries(table).map(([key, row]) => [key, row[column]]));
}
