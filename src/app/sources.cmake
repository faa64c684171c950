# The shell: the main window that routes to every subsystem's windows.
list(APPEND YAV_APP_SOURCES
  app/VevizeMain.cpp app/VevizeMain.h app/VevizeMain.ui)
