// The worker program's side of the page (desktop/web-worker.cpp), run before it starts. Its
// first message is the program's WebAssembly, which the page downloaded as it does its own;
// each later one a job, { ticket, job, input }, answered in order with { ticket, failed, output }.
// Jobs that come while the program is still starting wait for it.
(function () {
  let takeWasm;
  const wasm = new Promise((resolve) => { takeWasm = resolve; });
  Module['instantiateWasm'] = function (imports, receive) {
    wasm.then((bytes) => WebAssembly.instantiate(bytes, imports))
      .then((result) => receive(result.instance))
      .catch((error) => postMessage({ broken: `the worker could not start: ${error.message}` }));
    return {};
  };

  const waiting = [];
  let started = false;
  function run(message) {
    const reply = Module.ccall('quillora_side_job', 'string', ['string', 'string'], [message.job, message.input]);
    const lineEnd = reply.indexOf('\n');
    postMessage({ ticket: message.ticket, failed: reply.slice(0, lineEnd) !== 'ok', output: reply.slice(lineEnd + 1) });
  }
  // After main(), which offers the jobs.
  Module['postRun'] = [function () {
    started = true;
    waiting.splice(0).forEach(run);
  }];
  self.onmessage = function (event) {
    if (event.data.wasm) takeWasm(event.data.wasm);
    else if (started) run(event.data);
    else waiting.push(event.data);
  };
})();
