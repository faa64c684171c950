list(APPEND YAV_CORE_SOURCES
  core/dates.cpp core/dates.h
  calendar/hxCalendar.cpp calendar/hxCalendar.h
  calendar/starsign.cpp calendar/starsign.h
  calendar/bazi.cpp calendar/bazi.h
  calendar/chartlookups.cpp calendar/chartlookups.h
  calendar/boneweight.cpp calendar/boneweight.h
  calendar/birthday.cpp calendar/birthday.h calendar/birthday_data.inc
  calendar/chartreport.cpp calendar/chartreport.h
  calendar/birthdate.cpp calendar/birthdate.h)
