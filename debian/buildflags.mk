# Debian's build flags with every hardening feature (bind now and fortified functions among
# them), for debian/rules and for the top Makefile's build, from which `make deb` packs the game.
export DEB_BUILD_MAINT_OPTIONS = hardening=+all
