#pragma once

// Placeholder until the text grid lands.
