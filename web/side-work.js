// The page's side of the program's side work (platform/web/SideWork.cpp): jobs the frame must not
// wait for, such as making a level, run in the worker program (web/worker.js), a second
// WebAssembly program of its own. Its files come after everything the first picture and the
// packs need, and at once then, so it is ready before the player asks for a made level; a worker
// that could not be loaded fails the jobs it had, and the next job tries afresh.
(function () {
  const page = window.quillora;
  let worker = null;
  let nextTicket = 1;
  const answers = new Map();   // ticket -> { resolve, reject }

  function failAll(reason) {
    answers.forEach((answer) => answer.reject(new Error(reason)));
    answers.clear();
    if (worker) worker.then((started) => started.terminate(), () => {});
    worker = null;
  }

  function startWorker() {
    worker = Promise.all([page.fileBytes(page.files.workerScript), page.fileBytes(page.files.workerWasm)])
      .then((files) => {
        const wasm = files[1];
        const started = new Worker(URL.createObjectURL(new Blob([files[0]], { type: 'text/javascript' })));
        started.onmessage = (event) => {
          const reply = event.data;
          if (reply.broken) {
            failAll(reply.broken);
            return;
          }
          const answer = answers.get(reply.ticket);
          answers.delete(reply.ticket);
          if (!answer) return;
          if (reply.failed) answer.reject(new Error(reply.output));
          else answer.resolve(reply.output);
        };
        started.onerror = (event) => failAll(`the worker failed: ${event.message}`);
        started.postMessage({ wasm }, [wasm]);
        return started;
      });
    worker.catch((error) => failAll(`the worker could not be loaded: ${error.message}`));
    return worker;
  }
  // The worker is started once the first picture and the packs are in: a job asked for before
  // then waits, so the worker's files never slow the first visit's.
  const due = Promise.all([page.ready, page.laterData]);
  const running = () => due.then(() => worker || startWorker());
  // Settles once the worker's files are in (and so in the HTTP cache for the service worker),
  // whether or not it started.
  page.workerReady = running().catch(() => {});

  // A job handed to the worker: its ticket, and its output to come.
  function submit(job, input) {
    const ticket = nextTicket++;
    const output = new Promise((resolve, reject) => {
      answers.set(ticket, { resolve, reject });
      running().then((started) => started.postMessage({ ticket, job, input }), (error) => {
        if (answers.delete(ticket)) reject(error);
      });
    });
    return { ticket, output };
  }
  // The output of a job for the input, as the program's own side work gets it: the page's tests
  // and figures hand the worker the very jobs the game does.
  page.work = (job, input) => submit(job, input).output;

  page.jobsWaiting = 0;   // the program's jobs not yet ended, for the tests
  Module.sideWork = {
    start(job, input) {
      const submitted = submit(job, input);
      page.jobsWaiting += 1;
      const ended = (failed, output) => {
        page.jobsWaiting -= 1;
        Module.ccall('quillora_side_work_ended', null, ['number', 'number', 'string'],
          [submitted.ticket, failed ? 1 : 0, output]);
      };
      submitted.output.then((output) => ended(false, output), (error) => ended(true, error.message));
      return submitted.ticket;
    },
  };
})();
