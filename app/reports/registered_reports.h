#pragma once

// Registers the builder of every report the program makes with DisplayReport.
void RegisterReports();
