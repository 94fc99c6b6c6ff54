// Runs before the game's own code in the page (emcc --pre-js). Saved progress: IndexedDB is
// mounted at the progress folder and copied in before main starts; copies out are queued so that
// one runs at a time and none is lost. Sound waits for the first touch or key, as browsers ask.
// The script-mode commands are reachable as Module.frisbee.script('{"cmd":"state"}').
/* global Module, FS, IDBFS, addRunDependency, removeRunDependency */
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/progress');
  FS.mount(IDBFS, {}, '/progress');
  addRunDependency('frisbee-progress');
  FS.syncfs(true, function (error) {
    if (error) {
      console.error('progress: IndexedDB could not be read (' + error + '); the game starts fresh');
    }
    removeRunDependency('frisbee-progress');
  });
});

Module.frisbeeCopies = 0;
Module.frisbeeCopyProgress = function () {
  if (Module.frisbeeCopying) {
    Module.frisbeeCopyAgain = true;
    return;
  }
  Module.frisbeeCopying = true;
  FS.syncfs(false, function (error) {
    Module.frisbeeCopying = false;
    if (error) {
      console.error('progress: copying to IndexedDB failed (' + error + '); the next save tries again');
    } else {
      Module.frisbeeCopies += 1;
    }
    if (Module.frisbeeCopyAgain) {
      Module.frisbeeCopyAgain = false;
      Module.frisbeeCopyProgress();
    }
  });
};

Module.frisbeeStarted = function () {
  Module.frisbeeRunning = true;
  // page.html?script: game time moves only through script commands from the first frame on.
  if (new URLSearchParams(window.location.search).has('script')) {
    Module._frisbee_set_real_time(0);
  }
  var status = document.getElementById('status');
  if (status) {
    status.remove();
  }
};

Module.frisbeeFailed = function (problem) {
  Module.frisbeeProblem = problem;
  var status = document.getElementById('status');
  if (status) {
    status.textContent = 'The game could not start: ' + problem;
  }
};

(function () {
  // Browsers let sound start on an event that counts as the player's own doing: a key, a mouse
  // press, the end of a touch (not its start). The sound device opens on the first such event;
  // a context made too early is resumed on the next.
  var gestures = ['keydown', 'mousedown', 'pointerup', 'touchend'];
  function gesture() {
    if (!Module.frisbeeRunning) {
      return;
    }
    Module._frisbee_user_gesture();
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') {
      context.resume();
    }
    if (context && context.state === 'running') {
      gestures.forEach(function (type) {
        window.removeEventListener(type, gesture, true);
      });
    }
  }
  gestures.forEach(function (type) {
    window.addEventListener(type, gesture, true);
  });
  function hidden() {
    if (Module.frisbeeRunning) {
      Module._frisbee_page_hidden();
    }
  }
  window.addEventListener('pagehide', hidden);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') {
      hidden();
    }
  });
})();

Module.frisbee = {
  // One JSON command line of the script mode; the parsed reply.
  script: function (command) {
    var line = typeof command === 'string' ? command : JSON.stringify(command);
    return JSON.parse(Module.ccall('frisbee_script', 'string', ['string'], [line]));
  },
  // false: game time moves only through script commands.
  setRealTime: function (on) {
    Module._frisbee_set_real_time(on ? 1 : 0);
  },
  // Where a point in game pixels (origin bottom left) is on the page, in CSS pixels.
  pagePoint: function (x, y) {
    var resolution = Module.frisbee.script({ cmd: 'state' }).resolution;
    var box = Module.canvas.getBoundingClientRect();
    var scale = Math.min(box.width / resolution[0], box.height / resolution[1]);
    var left = box.left + (box.width - resolution[0] * scale) / 2;
    var top = box.top + (box.height - resolution[1] * scale) / 2;
    return [left + x * scale, top + (resolution[1] - y) * scale];
  },
  frameMilliseconds: function () {
    return Module._frisbee_frame_milliseconds();
  },
};
