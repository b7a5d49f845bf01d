// The packages beside the page: none in the site alone. The folder made to
// be published puts the list of its packages here, and the page offers them.
window.packages = [];
