// Runs in a page into which axe-core was loaded, and lists every fault that it finds there, of any impact.
(async () => {
  const {violations} = await axe.run(document, {resultTypes: ['violations']});
  return violations.map(({id, impact, nodes}) => `${id} (${impact}): ${nodes.map((node) => node.target.join(' ')).join(', ')}`);
})();
