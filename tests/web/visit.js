// Runs in the built app. Goes through every row of the list on show and every screen behind it, by the
// app's own links and Back buttons, and reports what each row's screens hold and where they lie.
(async () => {
  const patience = 10000;
  const top = () => document.querySelector('.screen:not(.covered)');
  const all = (selector) => [...top().querySelectorAll(`.body ${selector}`)];
  const follow = (control) => new Promise((arrived, failed) => {
    addEventListener('hashchange', arrived, {once: true});
    setTimeout(() => failed(new Error(`${control.outerHTML} leads nowhere from ${location.hash}`)), patience);
    control.click();
  });

  /** Every text, shown or not. Pieces of one element's text, such as an address with its breaks, stay one. */
  function words() {
    const walker = document.createTreeWalker(top().querySelector('.body'), NodeFilter.SHOW_TEXT);
    let found = '';
    let parent = null;
    while (walker.nextNode()) {
      const words = walker.currentNode.data.trim();
      if (!words) continue;
      found += (found && walker.currentNode.parentNode !== parent ? ' ' : '') + words;
      parent = walker.currentNode.parentNode;
    }
    return found;
  }

  async function loadedPictures() {
    while (all('.map').length && !all('.map .pin').length) await new Promise(requestAnimationFrame);
    const loads = all('img:not(.leaflet-tile)').map((picture) => {
      picture.loading = 'eager';
      return picture.decode();
    });
    return (await Promise.allSettled(loads)).filter((load) => load.status === 'fulfilled').length;
  }

  async function visit(link) {
    const parent = top();
    await follow(link);
    if (top() === parent) throw new Error(`${link.hash} opened no screen`);
    const inner = all('a[href^="#"]');
    // A page that is being tried hasn't yet settled what the screen shows.
    while (top().querySelector('[aria-busy=true]')) await new Promise(requestAnimationFrame);
    const report = {
      addresses: [location.hash],
      title: top().querySelector('h1')?.textContent ?? '',
      pictures: await loadedPictures(),
      text: words(),
      links: all(':is(a[href]:not([href^="#"]), iframe):not(.map *)').map((way) => way.href ?? way.src),
      nested: inner.length,
      injected: all('injected').length,
    };
    for (const each of inner) {
      const nested = await visit(each);
      report.links.push(...nested.links);
      report.addresses.push(...nested.addresses);
    }
    await follow(top().querySelector('.bar button'));
    if (top() !== parent) throw new Error(`Back from ${link.hash} led to ${location.hash}`);
    return report;
  }

  const reports = [];
  for (const row of all('a.row')) reports.push(await visit(row));
  return reports;
})();
