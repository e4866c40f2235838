// Put ahead of the module's loader: the page carries the module's bytes in
// base64 in its data block "ModuleBytes", which the browser neither fetches
// nor compiles as script; the loader compiles them from here.
Module["wasmBinary"] = (function (base64) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let at = 0; at < binary.length; ++at) bytes[at] = binary.charCodeAt(at);
  return bytes;
})(document.getElementById("ModuleBytes").textContent);
