// Runs in a page into which axe-core was loaded, and lists what it finds there that matters: every
// serious or critical fault, and content that lies outside the page's landmarks and headings.
(async () => {
  const grave = ['serious', 'critical'];
  const structure = ['region', 'landmark-one-main', 'page-has-heading-one'];
  const {violations} = await axe.run(document, {resultTypes: ['violations']});
  return violations.filter((violation) => grave.includes(violation.impact) || structure.includes(violation.id))
      .map(({id, nodes}) => `${id}: ${nodes.map((node) => node.target.join(' ')).join(', ')}`);
})();
