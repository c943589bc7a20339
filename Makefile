# Front door of the build: every target installs what the machine lacks first.
BUILD   ?= build
TYPE    ?= RelWithDebInfo
JOBS    ?= $(shell nproc)
WERROR  := $(if $(filter true,$(CI)),ON,OFF)

.PHONY: deps configure build run test test-tsan test-asan bench levels verify-levels crash-trials fuzz clean format-check

deps:
	@scripts/deps.sh

# The build takes Debian's flags and hardening, as debian/rules does, so that `make deb` packs
# this very build, tested, instead of compiling the game again.
include debian/buildflags.mk
configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE) -DQUILLORA_WERROR=$(WERROR) \
	  "-DCMAKE_CXX_FLAGS=$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$$(dpkg-buildflags --get LDFLAGS)" >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: run 'xvfb-run make run', or $(BUILD)/quillora --headless for a run without a window."; \
	  exit 1; \
	fi
	@$(BUILD)/quillora $(ARGS)

test: build
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# Fails naming every C++ file that the repository's .clang-format would change.
format-check: deps
	@git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror

# The tests whose work crosses threads (the ad network's callbacks, the main-thread queue),
# built apart with ThreadSanitizer; any race it reports fails the run.
TSAN_BUILD ?= build-tsan
test-tsan: deps
	@cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORA_WERROR=$(WERROR) \
	  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread >/dev/null
	@cmake --build $(TSAN_BUILD) -j $(JOBS) --target quillora-tests-ads quillora-tests-engine
	@TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" $(TSAN_BUILD)/quillora-tests-ads
	@TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" $(TSAN_BUILD)/quillora-tests-engine --gtest_filter='Executor*'

# Every test built apart with AddressSanitizer and UndefinedBehaviorSanitizer; any report fails
# the run. Leak reports are off: SDL and the system's font and sound libraries keep memory to
# the end of the process by design. Tests labelled "long" (the whole set of made levels) are left
# out: the ordinary run has them, and their sample runs here. GCC's "may be used uninitialized"
# analysis sees through the sanitizers' instrumentation poorly and warns inside the standard
# library (std::regex); the plain build keeps that warning.
ASAN_BUILD ?= build-asan
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORA_WERROR=$(WERROR) \
	  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-omit-frame-pointer -Wno-maybe-uninitialized" \
	  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) -j $(JOBS) --output-on-failure -LE long

# Kills the game with SIGKILL at random frames of a scripted session (TRIALS times, seeds
# printed) and checks that the next run finds every solve and a valid saved board.
TRIALS ?= 200
crash-trials: build
	@$(BUILD)/quillora-crash-trials --game $(BUILD)/quillora --trials $(TRIALS) $(ARGS)

# Builds the libFuzzer programs with clang and runs each for FUZZ_SECONDS.
FUZZ_SECONDS ?= 60
fuzz: deps
	@scripts/fuzz.sh $(FUZZ_SECONDS)

bench: build
	@$(BUILD)/quillora-bench $(ARGS)

# The game, its resources, a desktop entry and its icons under PREFIX (bin/, share/).
PREFIX ?= /usr/local
.PHONY: install
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package $(BUILD)/quillora_<version>_<arch>.deb, made by dpkg-buildpackage and
# debian/ from this build; the metainfo's screenshots, taken by the game's own scripts, land in
# $(BUILD)/screenshots for publishing beside it.
.PHONY: deb deb-check
deb: build
	@scripts/packages.sh dpkg-dev debhelper
	@cmake --build $(BUILD) --target quillora-screenshots >/dev/null
	@scripts/deb/build.sh $(BUILD)

# The package checked as a distribution would: desktop-file-validate, appstreamcli, lintian,
# and an install, a headless start and a removal with apt on a fresh Debian 12 (root).
deb-check: deb
	@scripts/packages.sh lintian desktop-file-utils appstream debootstrap
	@scripts/deb/check.sh $(BUILD)

# Records the trailer: 1199 frames of 60 per second of game time into Screenshots/trailer, and
# where ffmpeg is installed joins them into Screenshots/trailer.mp4. Its own data folder keeps
# the recording away from a player's progress. Frames are TRAILER_SIZE, the portrait size store
# pages ask for, unless ARGS gives --size. It plays with the test ad network, chosen in
# desktop/trailer-settings.json unless ARGS gives --settings.
TRAILER_SIZE ?= 1080x1920
.PHONY: trailer
trailer: build
	@rm -rf Screenshots/trailer $(BUILD)/trailer-data
	@$(BUILD)/quillora --trailer --headless --data-dir $(BUILD)/trailer-data \
	  $(if $(filter --size --size=%,$(ARGS)),,--size $(TRAILER_SIZE)) \
	  $(if $(filter --settings --settings=%,$(ARGS)),,--settings desktop/trailer-settings.json) $(ARGS)
	@if command -v ffmpeg >/dev/null 2>&1; then \
	  ffmpeg -y -loglevel error -framerate 60 -start_number 1 -i Screenshots/trailer/frame_%08d.png \
	    -c:v libx264 -pix_fmt yuv420p -crf 18 -movflags +faststart Screenshots/trailer.mp4 && \
	  echo "Screenshots/trailer.mp4"; \
	else \
	  echo "ffmpeg not found: the frames are in Screenshots/trailer"; \
	fi

# Writes resources/LevelPacks from the generator's fixed seed and the pars beside them in
# resources/LevelPar.json; the files are committed.
levels: configure
	@cmake --build $(BUILD) --target quillora-levelgen
	@$(BUILD)/quillora-levelgen --out resources/LevelPacks $(ARGS)
	@$(BUILD)/quillora-levelgen --par --resources resources

# Proves every shipped level valid and uniquely solvable.
verify-levels: configure
	@cmake --build $(BUILD) --target quillora-levelgen
	@$(BUILD)/quillora-levelgen --verify --resources resources $(ARGS)

# The game for the browser: a static site in build-web/site (scripts/web/build.sh installs
# emscripten and builds the libraries once into ~/.cache/quillora).
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
.PHONY: web serve-web test-web figures-web figures-web-levels
web:
	@WEB_BUILD=$(abspath $(WEB_BUILD)) JOBS=$(JOBS) scripts/web/build.sh >/dev/null

# Serves the site on this machine only, with no special headers, as any static server would.
serve-web: web
	@echo "Quillora on http://127.0.0.1:$(WEB_PORT)/"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/site

# The site played in headless Chromium as a phone (scripts/web/test.sh installs Chromium and
# playwright-core once into ~/.cache/quillora).
test-web: web build
	@QUILLORA_DESKTOP=$(abspath $(BUILD))/quillora scripts/web/test.sh $(WEB_BUILD)/site

# Transfer, first frame, frame work and store writes of the site in headless Chromium.
figures-web: web
	@scripts/web/figures.sh $(WEB_BUILD)/site

# How long the browser's worker takes to make a level of each size, and the page's frames meanwhile
# (LEVELS seeds a size, 200 unless given).
figures-web-levels: web
	@QUILLORA_MADE_LEVELS=$(or $(LEVELS),200) scripts/web/figures.sh $(WEB_BUILD)/site made-level-figures.mjs

# How the folders hold on to each other: the include graph and its cycles, the singletons'
# call sites and the look-ups of objects by name (docs/coupling.md).
.PHONY: figures-coupling
figures-coupling:
	@python3 scripts/figures/coupling.py .

clean:
	@rm -rf $(BUILD) $(WEB_BUILD)
