#pragma once
// The maker's home page: "index.html" on the site that the settings name,
// opened by the command that the registry holds for web pages
// (HKEY_CLASSES_ROOT\htmlfile\shell\open\command), a blank and the address.
// Nothing in the command is replaced and the browser is not waited for; a
// command that cannot start, or fails, is told in a box.

void visitMakerHomePage();
